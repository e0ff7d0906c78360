#pragma once

#include <QLoggingCategory>

// What the program notes for whoever investigates a user's report. Messages never carry what the
// user typed, nor web addresses with their query.
Q_DECLARE_LOGGING_CATEGORY(lcSettings) // the settings file
Q_DECLARE_LOGGING_CATEGORY(lcInstance) // the single-instance lock
Q_DECLARE_LOGGING_CATEGORY(lcWeb)      // web pages handed to the desktop
Q_DECLARE_LOGGING_CATEGORY(lcPictures) // the pictures built into the program
