#pragma once
#include "pch.h"
#include <gtest/gtest.h>
#include <QTest>

// Readable QString values in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
