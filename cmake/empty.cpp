// A folder whose units are still to come builds from this.
