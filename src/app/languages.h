#pragma once

class QCoreApplication;
class QString;

namespace Vreo {
namespace ApplicationSettings {
class Settings;
}
namespace App {

// The resource names under ":/language/" of a language index: the program's
// translation ("surgery_en" for an unknown index) and Qt's own (empty when none).
QString ProgramTranslationName(unsigned int language);
QString QtTranslationName(unsigned int language);

// Takes both translators of the settings out of the application, loads them for
// the stored language and installs them again; a language without a Qt
// translation leaves Qt's texts in English. Nothing without a program translator.
void InstallLanguage(QCoreApplication& app, ApplicationSettings::Settings& settings);

} // namespace App
} // namespace Vreo
