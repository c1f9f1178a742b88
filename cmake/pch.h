#pragma once
#include <QtCore>
#include <QtGui>
#include <QtWidgets>
#include <vector>
#include <string>
#include <stdexcept>
