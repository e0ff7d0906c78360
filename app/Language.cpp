/*
 * Picks English or Hindi from the environment's locale variables or from a list of display
 * languages, then installs the Hindi catalogue when that is chosen. systemLanguage decides at
 * compile time which of the two readers applies. Both readers classify each name with
 * whatLocaleSays. useLanguage is called once, with a translator that outlives the application.
 */
#include "app/Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTranslator>

namespace app {

namespace {

enum class Says { Hindi, English, Other };

// Only the language part counts: exactly "hi" or "en", alone or followed by a territory "_", a
// codeset "." or a modifier "@". So "hin" or "english" give Other.
Says whatLocaleSays(const QString& name)
{
    if (name == QLatin1String("hi") || name.startsWith(QLatin1String("hi_")) ||
        name.startsWith(QLatin1String("hi.")) || name.startsWith(QLatin1String("hi@")))
        return Says::Hindi;
    if (name == QLatin1String("en") || name.startsWith(QLatin1String("en_")) ||
        name.startsWith(QLatin1String("en.")) || name.startsWith(QLatin1String("en@")))
        return Says::English;
    return Says::Other;
}

} // namespace

Language languageFor(const QProcessEnvironment& environment)
{
    QString locale;
    // An empty value counts as unset. LC_ALL="" with LANG=hi_IN therefore falls through to LANG
    // and names hi_IN.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QLatin1String(name));
        if (!locale.isEmpty())
            break;
    }
    // C and POSIX end the search before LANGUAGE is read, so LANGUAGE=hi with LANG=C still gives
    // English.
    if (locale.isEmpty() || locale == QLatin1String("C") || locale.startsWith(QLatin1String("C.")) ||
        locale == QLatin1String("POSIX"))
        return Language::English;
    // LANGUAGE lists languages by preference; the first one the program speaks wins.
    const QStringList preferred = environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'));
    for (const QString& entry : preferred) {
        const Says says = whatLocaleSays(entry);
        if (says != Says::Other)
            return says == Says::Hindi ? Language::Hindi : Language::English;
    }
    return whatLocaleSays(locale) == Says::Hindi ? Language::Hindi : Language::English;
}

Language languageForUiLanguages(const QStringList& languages)
{
    for (QString entry : languages) {
        // Display languages use "-" ("hi-IN"); turning it into "_" lets the same classifier read
        // them. The entry is a copy, so the caller's list stays as it was.
        entry.replace(QLatin1Char('-'), QLatin1Char('_'));
        const Says says = whatLocaleSays(entry);
        if (says != Says::Other)
            return says == Says::Hindi ? Language::Hindi : Language::English;
    }
    return Language::English;
}

Language systemLanguage()
{
#ifdef Q_OS_WIN
    return languageForUiLanguages(QLocale::system().uiLanguages());
#else
    return languageFor(QProcessEnvironment::systemEnvironment());
#endif
}

bool useLanguage(Language language, QTranslator& translator)
{
    if (language == Language::English)
        return true;
    // When the catalogue fails to load, neither the translator nor the default locale is touched.
    if (!translator.load(QStringLiteral(":/i18n/cv-tamberlo_hi.qm")))
        return false;
    QCoreApplication::installTranslator(&translator);
    // Texts formatted through a default-constructed QLocale then follow Hindi (India).
    QLocale::setDefault(QLocale(QLocale::Hindi, QLocale::India));
    return true;
}

} // namespace app
