// Data folders, their creation and the names the program uses for its files.
#include "settingstestsupport.h"

#include <QCoreApplication>
#include <QTranslator>

using namespace SettingsTest;

namespace {

// Does not call Initialize, unlike the fixture of the settings file tests. Each test calls it when
// needed, since some must first see the data folder missing or put a file in its place.
class SettingsFolders : public SettingsFixture
{
};

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }
QString Q(const std::wstring& text) { return QString::fromStdWString(text); }

// A row ties a static accessor to the folder it must return and tells whether Initialize makes
// that folder.
struct FolderCase
{
    const char* name;
    std::wstring (*accessor)();
    const char* subFolder; // empty: the data folder itself
    bool createdByInitialize;
};

// Both the path test and the creation test walk this table. A folder that Initialize makes must be
// entered in kCreated as well.
const FolderCase kFolders[] = {
    {"data", &Settings::GetDataFolder, "", true},
    {"images", &Settings::GetImagesFolder, "images", true},
    {"autosave", &Settings::GetAutosaveFolder, "autosave", true},
    {"logs", &Settings::GetLogsFolder, "logs", true},
    {"models", &Settings::GetModelsFolder, "models", true},
    {"dbmodels", &Settings::GetDbModelsFolder, "dbmodels", true},
    {"temporary", &Settings::GetTemporaryFolder, "temporary", true},
    {"macro", &Settings::GetMacroFolder, "macro", true},
    {"interview", &Settings::GetInterviewFolder, "interview", true},
    {"cephalometry", &Settings::GetCephalometryFolder, "cephalometry", true},
    {"attachments", &Settings::GetAttachmentsFolder, "attachments", false},
    {"upload", &Settings::GetUploadFolder, "upload", false},
};

QString Expected(const FolderCase& c)
{
    // For "images" the result is the data folder followed by "images/". The empty name of the data
    // folder itself adds nothing, as a further slash would double the separator.
    const QString sub = QString::fromLatin1(c.subFolder);
    return Native(DataFolder() + (sub.isEmpty() ? QString() : sub + QLatin1Char('/')));
}

// Sorted names of the data folder's entries.
QStringList DataFolderEntries()
{
    // Plain files are listed too, so a stray file left by Initialize would make the comparison
    // with kCreated fail.
    return QDir(DataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

// Must stay in alphabetical order, because it is compared as a list with the sorted names. These
// nine and the data folder itself make ten.
const QStringList kCreated = {"autosave", "cephalometry", "dbmodels", "images", "interview",
                              "logs",     "macro",        "models",   "temporary"};

// Answers every lookup of the product name with another name, as an installed
// translation would.
class RenamingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        // Both the context and the text must match. For other lookups the null string below tells
        // Qt that there is no translation, and the source text is used.
        if (QLatin1String(context) == QLatin1String("QLabel") && QLatin1String(sourceText) == QLatin1String("Mirova")) {
            return QStringLiteral("Mirowa Übersetzt");
        }
        return QString();
    }
    // No translation file is loaded, so the base class would report true, and installTranslator
    // returns false for an empty translator.
    bool isEmpty() const override { return false; }
};

} // namespace

TEST_F(SettingsFolders, EveryFolderLiesInTheDocumentsFolderAndEndsWithASeparator)
{
    const QString documents = Native(QDir::homePath() + "/Documents");
    for (const FolderCase& c : kFolders) {
        const QString folder = Q(c.accessor());
        EXPECT_EQ(folder, Expected(c)) << c.name;
        EXPECT_TRUE(folder.startsWith(documents + QDir::separator() + "Mirova" + QDir::separator())) << c.name;
        EXPECT_TRUE(folder.endsWith(QDir::separator())) << c.name;
        // Catches a path joined from two parts that both bring a separator.
        EXPECT_FALSE(folder.contains(QString(QDir::separator()) + QDir::separator())) << c.name;
    }
    EXPECT_EQ(Q(Settings::GetSettingsFilePath()), Native(SettingsPath()));
}

TEST_F(SettingsFolders, InitializeCreatesTheTenFoldersButNotAttachmentsAndUpload)
{
    // Makes sure that the folders found below come from Initialize and not from the set-up.
    ASSERT_FALSE(QFileInfo::exists(DataFolder()));
    Settings::Initialize();
    EXPECT_EQ(DataFolderEntries(), kCreated);
    for (const FolderCase& c : kFolders) {
        EXPECT_EQ(QFileInfo(Expected(c)).isDir(), c.createdByInitialize) << c.name;
    }
}

TEST_F(SettingsFolders, InitializeTwiceKeepsWhatIsThere)
{
    Settings::Initialize();
    // A file inside one of the folders shows whether the second call leaves contents alone, which
    // the folder names by themselves would not.
    ASSERT_TRUE(WriteFile(DataFolder() + "models/case.qzt", "study"));
    Settings::Initialize();
    EXPECT_EQ(DataFolderEntries(), kCreated);
    EXPECT_EQ(ReadFile(DataFolder() + "models/case.qzt"), QByteArray("study"));
}

TEST_F(SettingsFolders, InitializeAfterTheDataFolderWasDeletedMakesItAgain)
{
    Settings::Initialize();
    ASSERT_TRUE(QDir(DataFolder()).removeRecursively());
    Settings::Initialize();
    EXPECT_EQ(DataFolderEntries(), kCreated);
}

TEST_F(SettingsFolders, InitializeWithAFileInPlaceOfTheDataFolderDoesNotThrowOrReplaceIt)
{
    // Without its trailing separator the path names a file, which then blocks the creation of the
    // folder and of all those below it.
    ASSERT_TRUE(WriteFile(DataFolder().chopped(1), "not a folder"));
    // An exception thrown here would fail the test, so the call needs no check of its own.
    Settings::Initialize();
    EXPECT_TRUE(QFileInfo(DataFolder().chopped(1)).isFile());
    EXPECT_EQ(ReadFile(DataFolder().chopped(1)), QByteArray("not a folder"));
}

TEST_F(SettingsFolders, ATranslatedProductNameIsShownButNeverUsedInPaths)
{
    EXPECT_EQ(Q(Settings::GetApplicationName()), "Mirova");
    EXPECT_EQ(Q(Settings::GetOrganizationName()), "");

    RenamingTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    // The names are fetched and the folders made while the translator is installed. The checks
    // come after its removal, so they compare against paths built without it.
    const QString name = Q(Settings::GetApplicationName());
    const QString dataFolder = Q(Settings::GetDataFolder());
    const QString settingsFile = Q(Settings::GetSettingsFilePath());
    Settings::Initialize();
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(name, QStringLiteral("Mirowa Übersetzt"));
    EXPECT_EQ(Q(Settings::GetFolderName()), "Mirova");
    EXPECT_EQ(dataFolder, Native(DataFolder()));
    EXPECT_EQ(settingsFile, Native(SettingsPath()));
    EXPECT_EQ(DataFolderEntries(), kCreated);
    EXPECT_FALSE(QFileInfo::exists(QDir::homePath() + QStringLiteral("/Documents/Mirowa Übersetzt")));
}

TEST_F(SettingsFolders, TheSettingsFileIsReadFromTheFixedName)
{
    ASSERT_TRUE(WriteSettingsFile(SettingsXml(GeneralXml("<ConeSize Value=\"7\"/>"))));
    RenamingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The constructor loads the file while the translated name is active. The 7 arrives only if
    // the path is still built from the fixed name.
    Settings s;
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(s.ConeSize, 7u);
}
