#pragma once

#include <QStringList>

class QProcessEnvironment;
class QTranslator;

namespace app {

// The languages the program speaks: English, its own, and Hindi from its catalogue.
enum class Language { English, Hindi };

// The language of the user's locale, read as gettext reads it: the first of LC_ALL, LC_MESSAGES
// and LANG that is set names the locale; unless that is C or POSIX, LANGUAGE may list preferred
// languages before it. Hindi ("hi", "hi_IN", ...) gives Hindi; anything else English.
Language languageFor(const QProcessEnvironment& environment);

// The language of a list of display languages by preference, as Windows gives them
// (QLocale::uiLanguages(): "hi-IN", "en-US", ...): the first the program speaks wins; English when
// it speaks none of them.
Language languageForUiLanguages(const QStringList& languages);

// The user's language: on Windows the display language, elsewhere the locale's.
Language systemLanguage();

// Makes language the program's: installs its catalogue (with the texts Qt itself shows) into the
// application and makes its locale the default one. English needs neither. The translator must
// live as long as the application; false when the catalogue could not be loaded.
bool useLanguage(Language language, QTranslator& translator);

} // namespace app
