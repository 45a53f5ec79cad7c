/*
 * Maps a language number to translation file names and installs the matching translators in the
 * application. One table serves both lookups, and InstallLanguage can be called again to switch
 * languages.
 */
#include "app/languages.h"

#include "applicationsettings/settings.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace Vreo {
namespace App {

namespace {

struct Translation
{
    unsigned int language;
    const char* program;
    // Null where no separate Qt translation is loaded.
    const char* qt;
};

const Translation kTranslations[] = {
    {2, "surgery_pl", "qtbase_pl"}, {3, "surgery_it", "qtbase_it"},   {4, "surgery_ar", nullptr},
    {5, "surgery_rus", "qtbase_ru"}, {6, "surgery_uk", "qtbase_uk"},  {7, "surgery_svk", "qtbase_sk"},
    {8, "surgery_cz", nullptr},     {9, "surgery_dk", nullptr},      {10, "surgery_vn", nullptr},
    {11, "surgery_fr", nullptr},    {12, "surgery_es", nullptr},     {13, "surgery_tr", nullptr},
    {14, "surgery_de", nullptr},
};

const Translation* Find(unsigned int language)
{
    for (const Translation& entry : kTranslations) {
        if (entry.language == language)
            return &entry;
    }
    return nullptr;
}

} // namespace

// A number outside the table, such as 1, gives "surgery_en".
QString ProgramTranslationName(unsigned int language)
{
    const Translation* entry = Find(language);
    return QString::fromLatin1(entry != nullptr ? entry->program : "surgery_en");
}

// Empty both for an unknown number and for an entry without a Qt file.
QString QtTranslationName(unsigned int language)
{
    const Translation* entry = Find(language);
    return entry != nullptr && entry->qt != nullptr ? QString::fromLatin1(entry->qt) : QString();
}

void InstallLanguage(QCoreApplication& app, ApplicationSettings::Settings& settings)
{
    if (settings.AppTranslator == nullptr)
        return;
    // Both old translators go first, so a switch from 2 to 4, which has no Qt file, does not leave
    // Polish Qt texts behind.
    app.removeTranslator(settings.AppTranslator);
    if (settings.QtTranslator != nullptr)
        app.removeTranslator(settings.QtTranslator);
    const QString folder = QStringLiteral(":/language/");
    settings.AppTranslator->load(folder + ProgramTranslationName(settings.Language));
    app.installTranslator(settings.AppTranslator);
    const QString qt = QtTranslationName(settings.Language);
    if (!qt.isEmpty() && settings.QtTranslator != nullptr) {
        settings.QtTranslator->load(folder + qt);
        // Qt asks the translator installed last first, so this one comes before the program's.
        app.installTranslator(settings.QtTranslator);
    }
}

} // namespace App
} // namespace Vreo
