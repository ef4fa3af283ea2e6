#pragma once
// The columns of a document editor's header: the header inputs sit in
// columns of equal width, two to an input. A page shown on a screen (or a
// header panel) 1300 pixels wide or wider takes two columns more than a
// narrower one, so that one more input fits in a row.

// The columns for zWidth pixels: zNarrow below 1300, zNarrow + 2 from 1300 on.
int EditHeaderCols(int zWidth, int zNarrow);
