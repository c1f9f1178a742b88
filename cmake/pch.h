#pragma once
// Only the headers nearly every file uses: a precompiled header is mapped by
// every compilation, and the whole Qt modules made it cost more than it saved.
#include <QString>
#include <QStringList>
#include <QList>
#include <QVariant>
#include <QDate>
#include <QHash>
#include <QWidget>
#include <QLineEdit>
#include <QLabel>
#include <vector>
#include <string>
#include <stdexcept>
