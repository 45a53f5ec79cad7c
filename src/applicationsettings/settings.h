#pragma once

#include "math/color.h"

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QDomElement;
class QTranslator;

namespace Vreo {
namespace ApplicationSettings {

// Every option of the program, its data folders and a few program-wide values.
//
// The options are public members named after their keys in the settings file; the
// accessors exist for values with a rule (a default for a missing index, a clamp, a
// derived folder) and for changes that are saved at once. The object has no lock.
//
// Folder accessors give native paths as wide strings ending with the path separator;
// stored texts are QStrings.
class Settings
{
public:
    // A remembered folder of the "Paths" section: the flag says whether it is used.
    struct RememberedPath
    {
        bool Value = false;
        QString Path;
    };

    struct Shortcut
    {
        QString Text;       // portable key sequence text, e.g. "Ctrl+O"; empty: none
        int Membership = 0; // 0 and 1 are saved, any other value is not
    };

    struct DatabaseEntry
    {
        QString DatabaseName;
        QString DatabaseAddress;
        QString DatabaseUsername;
        QString DatabasePassword; // clear in memory, protected in the file
    };

    // The laboratory service account of the "HalvikAPI" element.
    struct LaboratoryAccount
    {
        bool RememberLogin = false;
        QString Login;
    };

    // Fills the defaults, then reads the settings file of the current user.
    Settings();
    // Does not save.
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // The one object of the program, made on the first call (thread-safe) and destroyed at exit.
    static Settings* GetInstance();

    // Creates the data folder and nine of its sub-folders; failures are ignored.
    static void Initialize();

    // Names and study file kinds.
    // The product name for display, translated in the context "QLabel". Paths never use it.
    static std::wstring GetApplicationName();
    static std::wstring GetOrganizationName();
    // The fixed name of the data folder and the settings file.
    static std::wstring GetFolderName();
    static QString GetBrandExtension();
    uint32_t GetStudySignature() const;
    // (extension, signature) pairs of the study files the loader accepts.
    std::vector<std::pair<std::string, uint32_t>> GetStudyFileKinds() const;

    // Folders, built anew at every call.
    static std::wstring GetDataFolder();
    static std::wstring GetImagesFolder();
    static std::wstring GetAutosaveFolder();
    static std::wstring GetLogsFolder();
    static std::wstring GetModelsFolder();
    static std::wstring GetDbModelsFolder();
    static std::wstring GetTemporaryFolder();
    static std::wstring GetMacroFolder();
    static std::wstring GetInterviewFolder();
    static std::wstring GetCephalometryFolder();
    static std::wstring GetAttachmentsFolder();
    static std::wstring GetUploadFolder();
    // Full path of the settings file in the data folder.
    static std::wstring GetSettingsFilePath();

    // Skins: 0 dark, 1 light, 2 beige, 3 moon, 4 grey, 5 fenwa.
    // Sets the skin (after the availability check) and its three skin colours; does not save.
    void SetLayout(unsigned int skin);
    // Sets the skin (after the availability check) only.
    void SetLayoutIndex(unsigned int skin);
    static bool IsBetaVersion();
    std::wstring GetLayoutResourceFolder(const std::wstring& name) const;

    // Last opened models; slot 0 is the latest.
    void AddLastOpened(const QString& path);
    // Slots above 3 read slot 3.
    QString GetLastOpened(unsigned int slot) const;

    // List accessors; reads never add an entry.
    Math::Color GetColor(int index) const;
    Math::Color GetContrastingColor(int index) const;
    unsigned int GetThickness(int index) const;
    unsigned int GetPlaneSize(int index) const;
    bool IsArchEnabled(int archType) const;
    // Switches the arch type and its partner (one step); does not save.
    void SetArchEnabled(int archType, bool on);
    QString GetShortcut(int actionIndex) const;
    double GetToothValue(int tooth) const;
    // Adds the tooth when missing; does not save.
    void SetToothValue(int tooth, double value);

    // Single options. The setters of AppendNameInPictureDialog, FilterAdjustmentsColapse,
    // Language and ExportImagePath save the file at once; the others do not.
    bool GetAllowEditTabs() const;
    void SetAllowEditTabs(bool value);
    bool GetAppendNameInPictureDialog() const;
    void SetAppendNameInPictureDialog(bool value);
    bool GetShowInfoAboutNewVersion() const;
    void SetShowInfoAboutNewVersion(bool value);
    bool GetShow3DObjectsOutlineAnd2DProjection() const;
    void SetFilterAdjustmentsColapse(bool value);
    void SetResetSoftwareGUI(bool value);
    float GetBoneThickness() const;
    void SetBoneThickness(float value);
    float GetOffsetStep() const;
    void SetOffsetStep(float value);
    float GetRotationStep() const;
    float GetTranslationStep() const;
    float GetSafetyZoneSize() const;
    float GetSoftTissueMovementMultiplier() const;
    float GetXPosGrid() const;
    float GetYPosGrid() const;
    float GetZPosGrid() const;
    float GetXRotGrid() const;
    float GetYRotGrid() const;
    float GetZRotGrid() const;
    bool GetGridXY() const;
    bool GetGridYZ() const;
    bool GetGridZX() const;
    void SetConeSize(unsigned int value);
    // Stored clamped to 0..5.
    void SetSharpenFactor(int value);
    void SetImageAndVolumeRanges(int imageStart, int imageEnd, int volumeStart, int volumeEnd);
    void SetLanguage(unsigned int value);
    int GetToothDescriptionFormat() const;
    void SetToothDescriptionFormat(int value);
    QString GetImagePath() const;
    void SetImagePath(const QString& value);
    QString GetAttachementPath() const;
    void SetAttachementPath(const QString& value);
    QString GetExportImagePath() const;
    void SetExportImagePath(const QString& value);
    // The folder that the open and save commands remember (kept in memory,
    // written with the other settings).
    void SetWorkingDirectory(const QString& folder) { WorkingDirectory = folder; }
    // The remembered OpenPath folder when its flag is on, else WorkingDirectory.
    QString GetOpenPath() const;
    static int GetToolbarIconSize();

    // Settings file. Save writes the whole document atomically (the old file stays
    // untouched when it fails) and tells whether it was written.
    bool Save();
    void ResetToDefaults();

    // Default tables.
    void SetDefaultColors();
    void SetDefaultThickness();
    void SetDefaultArches();
    void SetDefaultPivotMeasurements();
    void SetDefaultShortcuts();
    void ResetShortcuts();

    // ---- Keys of the "General" section -------------------------------------------
    int DecimalSeparator = 0; // 1: C locale at start; anything else: the system's
    bool ShowInfoAboutNewVersion = false;
    bool AppendNameInPictureDialog = false;
    uint32_t MaxPicturesWidth = 0;
    bool DoNotCropPictures = false;
    bool DoNotApplyForRTG = false;
    bool DoFrontMeasurement = false;
    float OffsetStep = 0.0f;
    float BoneThickness = 0.0f;
    uint32_t MaxPicturesHeight = 0;
    int32_t EyesDistanceInStereoMode = 0;
    uint8_t MaximumRedColorInStereoMode = 0;
    uint8_t MaximumCyanColorInStereoMode = 0;
    int32_t InitialSagitalViewRotation = 0;
    bool AllowOnly1Copy = false;
    bool AllowModCustomWidget = false;
    QString ImagePath;
    QString AttachementPath;
    QString ExportImagePath;
    bool StartCustomWidget = false;
    bool AutoRotateModelBracket = false;
    bool ShowNameCephalometryPoint = false;
    bool ShowHelpCephalometryPicture = false;
    bool ShowBracketsInArchTab = false;
    bool ShowGridAtStartup = false;
    bool ShowRuler = false;
    bool ShowCoordinate = false;
    bool ExportToXml = false;
    bool ExportOcclusionToXml = false;
    bool DisplayPlanesAtTheEndOfTheMeasurements = false;
    bool CreateParIndexSegments = false;
    bool DisableUpdate = false;
    bool ShowShiningModel = false;
    bool UseFullImageThickness = false;
    bool ShowImplantsOutlineOnly = false;
    bool MoveAndRotateImplantsIn3DView = false;
    bool ShowImportDICOMInformationDialog = false;
    bool ShowTips = false;
    uint32_t ConeSize = 0;
    bool GridXY = false;
    bool GridYZ = false;
    bool GridZX = false;
    float XPosGrid = 0.0f;
    float YPosGrid = 0.0f;
    float ZPosGrid = 0.0f;
    float XRotGrid = 0.0f;
    float YRotGrid = 0.0f;
    float ZRotGrid = 0.0f;
    bool AllowEditTabs = false;
    float RotationStep = 0.0f;
    float TranslationStep = 0.0f;
    float SafetyZoneSize = 0.0f;
    int32_t SharpenFactor = 0; // 0..5
    bool Show3DObjectsOutlineAnd2DProjection = false;
    bool mpiVisualizationEnabled = false;
    bool FilterAdjustmentsColapse = false;
    int32_t imageRangeStart = 0;
    int32_t imageRangeEnd = 0;
    int32_t volumeRangeStart = 0;
    int32_t volumeRangeEnd = 0;
    bool rememberLogin = false;
    QString rememberedLogin;
    bool UseUserPictureTag1 = false;
    QString UserPictureTag1;
    bool UseUserPictureTag2 = false;
    QString UserPictureTag2;
    bool UseUserPictureTag3 = false;
    QString UserPictureTag3;
    bool UseUserPictureTag4 = false;
    QString UserPictureTag4;
    bool UseUserPictureTag5 = false;
    QString UserPictureTag5;
    float SleevesCylinderHeight = 0.0f;
    float SingleSleevesDiameter = 0.0f;
    float DoubleSleevesDiameter = 0.0f;
    float SleevesHeightAboveImplant = 0.0f;
    float SoftTissueMovementMultiplier = 0.0f;

    // ---- Single elements ---------------------------------------------------------
    unsigned int Layout = 0;   // skin index
    unsigned int Language = 0; // 0: not chosen yet
    QString DatabaseServer;
    QString SmsApiLogin;
    QString SmsApiPass; // clear in memory, protected in the file
    bool ResetSoftwareGUI = false;
    QString WorkingDirectory;

    // ---- List sections -----------------------------------------------------------
    // The indexed lists hold a fixed set of indexes (the defaults'); the file only
    // changes their values.
    std::map<int, Math::Color> Colors;
    std::map<int, uint32_t> Thickness;
    std::map<int, uint32_t> PlanesSize;
    std::map<int, bool> Arches;
    std::map<int, double> PivotMeasurements;
    std::vector<int32_t> Tabs;
    RememberedPath OpenPath;
    RememberedPath UpdatePath;
    std::array<QString, 4> LastOpenedModels;
    QColor CompleteColor;
    QColor NotCompleteColor;
    QColor NotFiniteColor;
    QColor NotApplicableColor;
    std::map<int, Shortcut> Shortcuts;    // by action index
    std::map<int, double> Teeth;          // by FDI tooth number
    std::map<QString, DatabaseEntry> Database;
    LaboratoryAccount HalvikAPI;
    // Names this installation in the files it exports for upload; made on first use
    // (saved only when set).
    QString InstallationId;

    // ---- Not kept in the settings file -------------------------------------------
    std::map<std::string, uint32_t> FileKinds; // kind -> 24-bit signature, first byte lowest
    std::map<int, int> ArchPartners;          // arch type -> the one switched with it
    int ToothDescriptionFormat = 0;
    QTranslator* AppTranslator = nullptr; // owned
    QTranslator* QtTranslator = nullptr;  // owned
    std::array<uint32_t, 4> VersionNumbers{};
    bool LaboratoryLoggedIn = false;
    QString LaboratoryToken;
    QString LaboratoryUserId;

private:
    void SetDefaults();
    void SetVersionNumbers();
    void FillFileKinds();
    // Rewrites red, green and blue of the skin colours (0, 1, 27) present in Colors.
    void ApplySkinColors();
    static unsigned int CheckedSkin(unsigned int skin);

    void Load();
    void LoadGeneral(const QDomElement& general);
    void LoadSingleElements(const QDomElement& root);
    void SaveGeneral(QDomElement& general) const;

    // List sections (settings_lists.cpp).
    void LoadIndexedLists(const QDomElement& root);
    void LoadTabs(const QDomElement& root);
    void LoadPaths(const QDomElement& root);
    void LoadLastOpenedModels(const QDomElement& root);
    void LoadDatabase(const QDomElement& root);
    void LoadHalvikAPI(const QDomElement& root);
    void LoadColorsPatientCard(const QDomElement& root);
    void LoadShortcuts(const QDomElement& root);
    void LoadTeeth(const QDomElement& root);
    void SaveIndexedLists(QDomElement& root) const;
    void SavePaths(QDomElement& root) const;
    void SaveTabs(QDomElement& root) const;
    void SaveLastOpenedModels(QDomElement& root) const;
    void SaveColorsPatientCard(QDomElement& root) const;
    void SaveShortcuts(QDomElement& root) const;
    void SaveTeeth(QDomElement& root) const;
    void SaveDatabase(QDomElement& root) const;
    void SaveHalvikAPI(QDomElement& root) const;
    void ResetListDefaults();
};

} // namespace ApplicationSettings
} // namespace Vreo
