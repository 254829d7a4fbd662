// Precompiled for the test programs, after Common.h: GoogleTest and Qt's test helpers.
#pragma once

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
