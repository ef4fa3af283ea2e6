// Precompiled once for every test program that drives screens offscreen:
// the headless set, the widgets and Qt Test.
#pragma once

#include "HeadlessTestPch.h"

#include <QtWidgets>
#include <QtPrintSupport>
#include <QTest>
