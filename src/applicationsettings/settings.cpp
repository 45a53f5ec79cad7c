// Settings: lifetime, names, folders, skins, last opened models and the option accessors.
#include "applicationsettings/settings.h"

#include "applicationsettings/cardcolours.h"
#include "utils/fileutils.h"
#include "utils/version.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <algorithm>

namespace Vreo {
namespace ApplicationSettings {

namespace {

namespace FileUtils = Utils::FileUtils;

// Untranslated on purpose: a translated product name must not move the user's files.
const wchar_t* const kFolderName = Utils::kProductFolderName;

// Adds the name directly, relying on the data folder's path ending in a separator. The result ends
// in one too, so callers can append a file name.
std::wstring SubFolder(const wchar_t* name)
{
    return FileUtils::AppendPathSeparator(Settings::GetDataFolder() + name);
}

// 24-bit signature of three bytes in file order, the first byte lowest.
uint32_t Signature(unsigned char first, unsigned char second, unsigned char third)
{
    // The bytes 'Q', 'Z', '`' are 0x51, 0x5A and 0x60 and give 0x605A51; the top eight bits stay
    // zero.
    return static_cast<uint32_t>(first) | (static_cast<uint32_t>(second) << 8) | (static_cast<uint32_t>(third) << 16);
}

} // namespace

// ---- Lifetime -------------------------------------------------------------------

Settings::Settings()
{
    // The order matters: defaults come before Load, so that a value Load leaves alone keeps its
    // default. The version numbers come after it, so the running program's own numbers win over
    // loaded ones, and the login flag is cleared last, so each run starts logged out.
    FillFileKinds();
    SetDefaults();
    Load();
    SetVersionNumbers();
    LaboratoryLoggedIn = false;
}

Settings::~Settings()
{
    // Both translators belong to this object; SetDefaults makes them and replaces them.
    delete AppTranslator;
    delete QtTranslator;
}

Settings* Settings::GetInstance()
{
    // Built on the first call, which therefore also loads the settings. Nothing the constructor
    // calls may come back here, because re-entering the initialization of a local static is
    // undefined behaviour.
    static Settings instance;
    return &instance;
}

void Settings::SetDefaults()
{
    Layout = 0; // the skin colours of the reset belong to skin 0
    ResetToDefaults();
    Language = 1;
    // Both pointers must be null or own a translator at this point. Destroying a QTranslator also
    // removes it from the application, and the new ones are empty until a translation is loaded
    // and installed.
    delete AppTranslator;
    delete QtTranslator;
    AppTranslator = new QTranslator();
    QtTranslator = new QTranslator();
    SetDefaultShortcuts();
    AttachementPath = QString::fromStdWString(GetAttachmentsFolder());
    // The indexes follow the order of DefaultCardColours, so reordering that array would swap the
    // states' colours. NotFiniteColor takes the third one, orange, of the partly filled state.
    CompleteColor = DefaultCardColours()[0];
    NotCompleteColor = DefaultCardColours()[1];
    NotFiniteColor = DefaultCardColours()[2];
    NotApplicableColor = DefaultCardColours()[3];
}

void Settings::SetVersionNumbers() { VersionNumbers = Utils::kVersionNumbers; }

void Settings::FillFileKinds()
{
    // Emptied first, so that a repeated call leaves just the kinds below.
    FileKinds.clear();
    FileKinds["qzt"] = Signature('Q', 'Z', '`');
    // Differs from the kind above in the third byte alone, so a reader has to compare all three
    // bytes to tell them apart.
    FileKinds["qzt2"] = Signature('Q', 'Z', 0x05);
    FileKinds["q7s"] = Signature('Q', '7', 'S');
}

void Settings::Initialize()
{
    // A new account may lack its documents folder (common on Linux): the data folder
    // is made with its missing parents, its sub-folders one level each.
    QDir().mkpath(QString::fromStdWString(GetDataFolder()));
    const std::wstring folders[] = {
        GetDataFolder(),   GetImagesFolder(),    GetAutosaveFolder(), GetLogsFolder(),      GetModelsFolder(),
        GetDbModelsFolder(), GetTemporaryFolder(), GetMacroFolder(),  GetInterviewFolder(), GetCephalometryFolder(),
    };
    for (const std::wstring& folder : folders) {
        FileUtils::CreateDirectory(folder); // an existing folder is fine
    }
}

// ---- Names and study file kinds ---------------------------------------------------

std::wstring Settings::GetApplicationName()
{
    // This name follows the interface language, so it is for display; paths are built from
    // GetFolderName's constant.
    return Utils::GetTranslatedProductName();
}

std::wstring Settings::GetOrganizationName() { return std::wstring(); }

std::wstring Settings::GetFolderName() { return kFolderName; }

QString Settings::GetBrandExtension() { return QStringLiteral("qzt"); }

uint32_t Settings::GetStudySignature() const
{
    // A kind that is not in the table gives 0, which callers can take as no signature.
    const auto it = FileKinds.find("qzt");
    return it == FileKinds.end() ? 0u : it->second;
}

std::vector<std::pair<std::string, uint32_t>> Settings::GetStudyFileKinds() const
{
    auto signature = [this](const char* kind) {
        const auto it = FileKinds.find(kind);
        return it == FileKinds.end() ? 0u : it->second;
    };
    return {{"qzt", signature("qzt")}, {"q7m", signature("q7s")}, {"qzt2", signature("qzt2")}};
}

// ---- Folders ----------------------------------------------------------------------

std::wstring Settings::GetDataFolder()
{
    // The inner call separates the documents folder from the product folder, the outer one ends
    // the path. With F as folder name, /home/u/Documents becomes /home/u/Documents/F/.
    return FileUtils::AppendPathSeparator(FileUtils::AppendPathSeparator(FileUtils::GetDocumentsFolder()) + kFolderName);
}

std::wstring Settings::GetImagesFolder() { return SubFolder(L"images"); }
std::wstring Settings::GetAutosaveFolder() { return SubFolder(L"autosave"); }
std::wstring Settings::GetLogsFolder() { return SubFolder(L"logs"); }
std::wstring Settings::GetModelsFolder() { return SubFolder(L"models"); }
std::wstring Settings::GetDbModelsFolder() { return SubFolder(L"dbmodels"); }
std::wstring Settings::GetTemporaryFolder() { return SubFolder(L"temporary"); }
std::wstring Settings::GetMacroFolder() { return SubFolder(L"macro"); }
std::wstring Settings::GetInterviewFolder() { return SubFolder(L"interview"); }
std::wstring Settings::GetCephalometryFolder() { return SubFolder(L"cephalometry"); }
std::wstring Settings::GetAttachmentsFolder() { return SubFolder(L"attachments"); }
std::wstring Settings::GetUploadFolder() { return SubFolder(L"upload"); }

// The folder name appears twice: with F as folder name the file is F/FSettings.xml under the
// documents folder.
std::wstring Settings::GetSettingsFilePath() { return GetDataFolder() + kFolderName + L"Settings.xml"; }

// ---- Skins ------------------------------------------------------------------------

bool Settings::IsBetaVersion() { return false; }

unsigned int Settings::CheckedSkin(unsigned int skin)
{
    // Skins 1 to 4 are open to a beta version only; otherwise they fall back to 0. As
    // IsBetaVersion returns false, 3 becomes 0, while 0, 5 and anything higher pass unchanged.
    if (skin >= 1 && skin <= 4 && !IsBetaVersion()) {
        return 0;
    }
    return skin;
}

// Use this to change the skin together with its colours; ApplySkinColors must come after the
// assignment if it is to see the new skin.
void Settings::SetLayout(unsigned int skin)
{
    Layout = CheckedSkin(skin);
    ApplySkinColors();
}

// Changes the number alone and leaves the current colours as they are.
void Settings::SetLayoutIndex(unsigned int skin) { Layout = CheckedSkin(skin); }

std::wstring Settings::GetLayoutResourceFolder(const std::wstring& name) const
{
    static const wchar_t* const prefixes[] = {
        L":/layout_dark/", L":/layout_light/", L":/layout_beige/",
        L":/layout_moon/", L":/layout_grey/",  L":/layout_fenwa/",
    };
    // Skin 5 with "open.png" gives ":/layout_fenwa/open.png", a path in Qt's resource system.
    // CheckedSkin lets numbers above 5 through, and for those the name comes back without a
    // folder.
    if (Layout < sizeof(prefixes) / sizeof(prefixes[0])) {
        return prefixes[Layout] + name;
    }
    return name;
}

// ---- Last opened models -----------------------------------------------------------

void Settings::AddLastOpened(const QString& path)
{
    int match = -1;
    for (int slot = 0; slot < 4; ++slot) {
        // The comparison is by exact text, so the same file written with another case or separator
        // counts as a new path.
        if (LastOpenedModels[slot] == path) {
            match = slot; // the highest matching slot counts
        }
    }
    // The path is already in front, so the order stays as it is.
    if (match == 0) {
        return;
    }
    // Without a match the path of slot 3 drops out.
    const int last = match < 0 ? 3 : match;
    // Runs from the back so that each path is copied before its slot is overwritten. With A, B, C,
    // D stored, opening C gives C, A, B, D, and opening a new E gives E, A, B, C.
    for (int slot = last; slot > 0; --slot) {
        LastOpenedModels[slot] = LastOpenedModels[slot - 1];
    }
    LastOpenedModels[0] = path;
}

// A slot above 3 is read as 3, so the index never leaves the array.
QString Settings::GetLastOpened(unsigned int slot) const { return LastOpenedModels[std::min(slot, 3u)]; }

// ---- Lists ------------------------------------------------------------------------

Math::Color Settings::GetColor(int index) const
{
    // Lookup through find leaves the map unchanged; an index without a colour gets the grey below.
    const auto it = Colors.find(index);
    if (it != Colors.end()) {
        return it->second;
    }
    Math::Color grey(1.0f, 1.0f, 1.0f, 1.0f);
    grey.SetRGB255(127, 127, 127);
    return grey;
}

Math::Color Settings::GetContrastingColor(int index) const
{
    // Red alone decides, not the brightness: pure red (1, 0, 0) gets black, pure blue (0, 0, 1)
    // gets white.
    if (static_cast<double>(GetColor(index).r) > 0.49) {
        return Math::Color(0.0f, 0.0f, 0.0f, 1.0f);
    }
    return Math::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

unsigned int Settings::GetThickness(int index) const
{
    const auto it = Thickness.find(index);
    // An index without an entry has thickness 2.
    return it == Thickness.end() ? 2u : it->second;
}

unsigned int Settings::GetPlaneSize(int index) const
{
    const auto it = PlanesSize.find(index);
    // An index without an entry has size 1.
    return it == PlanesSize.end() ? 1u : it->second;
}

bool Settings::IsArchEnabled(int archType) const
{
    const auto it = Arches.find(archType);
    // A type that is not in the list counts as switched off.
    return it != Arches.end() && it->second;
}

void Settings::SetArchEnabled(int archType, bool on)
{
    // Only arches already in the list are changed; an unknown type is not added. The partner is
    // looked up a single step deep, so a pair that names each other causes no loop.
    const auto arch = Arches.find(archType);
    if (arch != Arches.end()) {
        arch->second = on;
    }
    // The partner follows even when the arch type itself is not in the list.
    const auto partner = ArchPartners.find(archType);
    if (partner != ArchPartners.end()) {
        const auto partnerArch = Arches.find(partner->second);
        if (partnerArch != Arches.end()) {
            partnerArch->second = on;
        }
    }
}

QString Settings::GetShortcut(int actionIndex) const
{
    const auto it = Shortcuts.find(actionIndex);
    return it == Shortcuts.end() ? QString() : it->second.Text;
}

double Settings::GetToothValue(int tooth) const
{
    // Returns 0.0 for a tooth without an entry, so a caller cannot tell that from a stored 0.0.
    const auto it = Teeth.find(tooth);
    return it == Teeth.end() ? 0.0 : it->second;
}

void Settings::SetToothValue(int tooth, double value) { Teeth[tooth] = value; }

// ---- Single options ---------------------------------------------------------------

bool Settings::GetAllowEditTabs() const { return AllowEditTabs; }
void Settings::SetAllowEditTabs(bool value) { AllowEditTabs = value; }

bool Settings::GetAppendNameInPictureDialog() const { return AppendNameInPictureDialog; }
// Writes the settings at once. Setters here without a Save call change the value in memory only,
// and it is up to their callers to save.
void Settings::SetAppendNameInPictureDialog(bool value)
{
    AppendNameInPictureDialog = value;
    Save();
}

bool Settings::GetShowInfoAboutNewVersion() const { return ShowInfoAboutNewVersion; }
void Settings::SetShowInfoAboutNewVersion(bool value) { ShowInfoAboutNewVersion = value; }

bool Settings::GetShow3DObjectsOutlineAnd2DProjection() const { return Show3DObjectsOutlineAnd2DProjection; }

void Settings::SetFilterAdjustmentsColapse(bool value)
{
    FilterAdjustmentsColapse = value;
    Save();
}

void Settings::SetResetSoftwareGUI(bool value) { ResetSoftwareGUI = value; }

float Settings::GetBoneThickness() const { return BoneThickness; }
void Settings::SetBoneThickness(float value) { BoneThickness = value; }
float Settings::GetOffsetStep() const { return OffsetStep; }
void Settings::SetOffsetStep(float value) { OffsetStep = value; }
float Settings::GetRotationStep() const { return RotationStep; }
float Settings::GetTranslationStep() const { return TranslationStep; }
float Settings::GetSafetyZoneSize() const { return SafetyZoneSize; }
float Settings::GetSoftTissueMovementMultiplier() const { return SoftTissueMovementMultiplier; }
float Settings::GetXPosGrid() const { return XPosGrid; }
float Settings::GetYPosGrid() const { return YPosGrid; }
float Settings::GetZPosGrid() const { return ZPosGrid; }
float Settings::GetXRotGrid() const { return XRotGrid; }
float Settings::GetYRotGrid() const { return YRotGrid; }
float Settings::GetZRotGrid() const { return ZRotGrid; }
bool Settings::GetGridXY() const { return GridXY; }
bool Settings::GetGridYZ() const { return GridYZ; }
bool Settings::GetGridZX() const { return GridZX; }

void Settings::SetConeSize(unsigned int value) { ConeSize = value; }

// Values outside 0 to 5 are pulled to the nearest end: -2 becomes 0 and 9 becomes 5.
void Settings::SetSharpenFactor(int value) { SharpenFactor = std::clamp(value, 0, 5); }

// The four ends are stored as given, with no check that a start lies below its end.
void Settings::SetImageAndVolumeRanges(int imageStart, int imageEnd, int volumeStart, int volumeEnd)
{
    imageRangeStart = imageStart;
    imageRangeEnd = imageEnd;
    volumeRangeStart = volumeStart;
    volumeRangeEnd = volumeEnd;
}

// Stores and saves the number only; the translators are not touched here.
void Settings::SetLanguage(unsigned int value)
{
    Language = value;
    Save();
}

int Settings::GetToothDescriptionFormat() const { return ToothDescriptionFormat; }
void Settings::SetToothDescriptionFormat(int value) { ToothDescriptionFormat = value; }

QString Settings::GetImagePath() const { return ImagePath; }
void Settings::SetImagePath(const QString& value) { ImagePath = value; }
QString Settings::GetAttachementPath() const { return AttachementPath; }
void Settings::SetAttachementPath(const QString& value) { AttachementPath = value; }
QString Settings::GetExportImagePath() const { return ExportImagePath; }
void Settings::SetExportImagePath(const QString& value)
{
    ExportImagePath = value;
    Save();
}

// With the option on, its own path is returned even when that is empty; otherwise the working
// directory is used.
QString Settings::GetOpenPath() const { return OpenPath.Value ? OpenPath.Path : WorkingDirectory; }

int Settings::GetToolbarIconSize() { return 32; }

} // namespace ApplicationSettings
} // namespace Vreo
