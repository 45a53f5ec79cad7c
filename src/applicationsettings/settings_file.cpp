// Settings: the settings file (load, save, reset), its General keys and single elements.
#include "applicationsettings/settings.h"

#include "applicationsettings/settingsvalues.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <variant>

namespace Vreo {
namespace ApplicationSettings {

namespace {

using namespace SettingsValues;

// How a General key is read; its member's type decides how it is written.
enum class Fixup
{
    None,      // the plain form of the member's type
    Unsigned,  // a signed member read as unsigned: "-5" and "abc" give 0
    SignedOne, // a flag read as a signed number: on when it equals 1
    LowByte,   // an 8-bit member read as a signed number, low 8 bits kept
    Truncated, // a signed member read as a real, truncated toward zero
    Clamp0To5, // signed, clamped to 0..5 (also when the element has no Value)
};

using Member = std::variant<bool Settings::*, int32_t Settings::*, uint32_t Settings::*, uint8_t Settings::*,
                            float Settings::*, QString Settings::*>;

struct GeneralKey
{
    const char* name;
    Member member;
    Fixup fixup;
};

// The General section in file order. DecimalSeparator is an int holding a flag:
// handled by name in ReadKey and WriteKey.
const GeneralKey kGeneralKeys[] = {
    {"DecimalSeparator", &Settings::DecimalSeparator, Fixup::None},
    {"ShowInfoAboutNewVersion", &Settings::ShowInfoAboutNewVersion, Fixup::None},
    {"AppendNameInPictureDialog", &Settings::AppendNameInPictureDialog, Fixup::None},
    {"MaxPicturesWidth", &Settings::MaxPicturesWidth, Fixup::None},
    {"DoNotCropPictures", &Settings::DoNotCropPictures, Fixup::None},
    {"DoNotApplyForRTG", &Settings::DoNotApplyForRTG, Fixup::None},
    {"DoFrontMeasurement", &Settings::DoFrontMeasurement, Fixup::None},
    {"OffsetStep", &Settings::OffsetStep, Fixup::None},
    {"BoneThickness", &Settings::BoneThickness, Fixup::None},
    {"MaxPicturesHeight", &Settings::MaxPicturesHeight, Fixup::None},
    {"EyesDistanceInStereoMode", &Settings::EyesDistanceInStereoMode, Fixup::None},
    {"MaximumRedColorInStereoMode", &Settings::MaximumRedColorInStereoMode, Fixup::LowByte},
    {"MaximumCyanColorInStereoMode", &Settings::MaximumCyanColorInStereoMode, Fixup::LowByte},
    {"InitialSagitalViewRotation", &Settings::InitialSagitalViewRotation, Fixup::Unsigned},
    {"AllowOnly1Copy", &Settings::AllowOnly1Copy, Fixup::None},
    {"AllowModCustomWidget", &Settings::AllowModCustomWidget, Fixup::None},
    {"ImagePath", &Settings::ImagePath, Fixup::None},
    {"AttachementPath", &Settings::AttachementPath, Fixup::None},
    {"ExportImagePath", &Settings::ExportImagePath, Fixup::None},
    {"StartCustomWidget", &Settings::StartCustomWidget, Fixup::None},
    {"AutoRotateModelBracket", &Settings::AutoRotateModelBracket, Fixup::None},
    {"ShowNameCephalometryPoint", &Settings::ShowNameCephalometryPoint, Fixup::None},
    {"ShowHelpCephalometryPicture", &Settings::ShowHelpCephalometryPicture, Fixup::None},
    {"ShowBracketsInArchTab", &Settings::ShowBracketsInArchTab, Fixup::None},
    {"ShowGridAtStartup", &Settings::ShowGridAtStartup, Fixup::None},
    {"ShowRuler", &Settings::ShowRuler, Fixup::None},
    {"ShowCoordinate", &Settings::ShowCoordinate, Fixup::None},
    {"ExportToXml", &Settings::ExportToXml, Fixup::None},
    {"ExportOcclusionToXml", &Settings::ExportOcclusionToXml, Fixup::None},
    {"DisplayPlanesAtTheEndOfTheMeasurements", &Settings::DisplayPlanesAtTheEndOfTheMeasurements, Fixup::None},
    {"CreateParIndexSegments", &Settings::CreateParIndexSegments, Fixup::None},
    {"DisableUpdate", &Settings::DisableUpdate, Fixup::None},
    {"ShowShiningModel", &Settings::ShowShiningModel, Fixup::None},
    {"UseFullImageThickness", &Settings::UseFullImageThickness, Fixup::None},
    {"ShowImplantsOutlineOnly", &Settings::ShowImplantsOutlineOnly, Fixup::None},
    {"MoveAndRotateImplantsIn3DView", &Settings::MoveAndRotateImplantsIn3DView, Fixup::None},
    {"ShowImportDICOMInformationDialog", &Settings::ShowImportDICOMInformationDialog, Fixup::None},
    {"ShowTips", &Settings::ShowTips, Fixup::None},
    {"ConeSize", &Settings::ConeSize, Fixup::None},
    {"GridXY", &Settings::GridXY, Fixup::None},
    {"GridYZ", &Settings::GridYZ, Fixup::None},
    {"GridZX", &Settings::GridZX, Fixup::None},
    {"XPosGrid", &Settings::XPosGrid, Fixup::None},
    {"YPosGrid", &Settings::YPosGrid, Fixup::None},
    {"ZPosGrid", &Settings::ZPosGrid, Fixup::None},
    {"XRotGrid", &Settings::XRotGrid, Fixup::None},
    {"YRotGrid", &Settings::YRotGrid, Fixup::None},
    {"ZRotGrid", &Settings::ZRotGrid, Fixup::None},
    {"AllowEditTabs", &Settings::AllowEditTabs, Fixup::None},
    {"RotationStep", &Settings::RotationStep, Fixup::None},
    {"TranslationStep", &Settings::TranslationStep, Fixup::None},
    {"SafetyZoneSize", &Settings::SafetyZoneSize, Fixup::None},
    {"SharpenFactor", &Settings::SharpenFactor, Fixup::Clamp0To5},
    {"Show3DObjectsOutlineAnd2DProjection", &Settings::Show3DObjectsOutlineAnd2DProjection, Fixup::None},
    {"mpiVisualizationEnabled", &Settings::mpiVisualizationEnabled, Fixup::None},
    {"FilterAdjustmentsColapse", &Settings::FilterAdjustmentsColapse, Fixup::None},
    {"imageRangeStart", &Settings::imageRangeStart, Fixup::Truncated},
    {"imageRangeEnd", &Settings::imageRangeEnd, Fixup::Truncated},
    {"volumeRangeStart", &Settings::volumeRangeStart, Fixup::Truncated},
    {"volumeRangeEnd", &Settings::volumeRangeEnd, Fixup::Truncated},
    {"rememberLogin", &Settings::rememberLogin, Fixup::None},
    {"rememberedLogin", &Settings::rememberedLogin, Fixup::None},
    {"UseUserPictureTag1", &Settings::UseUserPictureTag1, Fixup::SignedOne},
    {"UserPictureTag1", &Settings::UserPictureTag1, Fixup::None},
    {"UseUserPictureTag2", &Settings::UseUserPictureTag2, Fixup::SignedOne},
    {"UserPictureTag2", &Settings::UserPictureTag2, Fixup::None},
    {"UseUserPictureTag3", &Settings::UseUserPictureTag3, Fixup::SignedOne},
    {"UserPictureTag3", &Settings::UserPictureTag3, Fixup::None},
    {"UseUserPictureTag4", &Settings::UseUserPictureTag4, Fixup::SignedOne},
    {"UserPictureTag4", &Settings::UserPictureTag4, Fixup::None},
    {"UseUserPictureTag5", &Settings::UseUserPictureTag5, Fixup::SignedOne},
    {"UserPictureTag5", &Settings::UserPictureTag5, Fixup::None},
    {"SleevesCylinderHeight", &Settings::SleevesCylinderHeight, Fixup::None},
    {"SingleSleevesDiameter", &Settings::SingleSleevesDiameter, Fixup::None},
    {"DoubleSleevesDiameter", &Settings::DoubleSleevesDiameter, Fixup::None},
    {"SleevesHeightAboveImplant", &Settings::SleevesHeightAboveImplant, Fixup::None},
    {"SoftTissueMovementMultiplier", &Settings::SoftTissueMovementMultiplier, Fixup::None},
};
static_assert(sizeof(kGeneralKeys) / sizeof(kGeneralKeys[0]) == 77, "the General section has 77 keys");

const char kValue[] = "Value";

template <class... F>
struct Overloaded : F...
{
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

void ReadKey(Settings& settings, const GeneralKey& key, const QString& text)
{
    std::visit(Overloaded{
                   [&](bool Settings::*m) {
                       settings.*m = key.fixup == Fixup::SignedOne ? ReadSigned(text) == 1 : ReadFlag(text);
                   },
                   [&](int32_t Settings::*m) {
                       if (m == &Settings::DecimalSeparator) {
                           settings.*m = ReadFlag(text) ? 1 : 0;
                       } else if (key.fixup == Fixup::Unsigned) {
                           settings.*m = static_cast<int32_t>(ReadUnsigned(text));
                       } else if (key.fixup == Fixup::Truncated) {
                           settings.*m = ReadTruncated(text);
                       } else {
                           settings.*m = ReadSigned(text);
                       }
                   },
                   [&](uint32_t Settings::*m) { settings.*m = ReadUnsigned(text); },
                   [&](uint8_t Settings::*m) { settings.*m = ReadLowByte(text); },
                   [&](float Settings::*m) { settings.*m = ReadFloat(text); },
                   [&](QString Settings::*m) { settings.*m = text; },
               },
               key.member);
}

QString WriteKey(const Settings& settings, const GeneralKey& key)
{
    return std::visit(Overloaded{
                          [&](bool Settings::*m) { return WriteFlag(settings.*m); },
                          [&](int32_t Settings::*m) {
                              if (m == &Settings::DecimalSeparator) {
                                  return WriteFlag(settings.*m == 1);
                              }
                              return QString::number(settings.*m);
                          },
                          [&](uint32_t Settings::*m) { return QString::number(settings.*m); },
                          [&](uint8_t Settings::*m) { return QString::number(settings.*m); },
                          [&](float Settings::*m) { return WriteReal(static_cast<double>(settings.*m)); },
                          [&](QString Settings::*m) { return settings.*m; },
                      },
                      key.member);
}

// The settings document is three levels deep; anything far deeper is damage.
const int kMaxNesting = 256;

// The DOM parser recurses once per nesting level, so a damaged file nested deeply enough
// would overflow the stack. The stream reader keeps its own stack and is safe to scan with.
bool NestingWithinLimit(const QByteArray& content)
{
    QXmlStreamReader reader(content);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > kMaxNesting) {
            return false;
        }
        if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return true; // other errors are left to the DOM parser, which uses what it read
}

QDomElement AppendElement(QDomDocument& document, QDomNode& parent, const QString& name)
{
    QDomElement element = document.createElement(name);
    parent.appendChild(element);
    return element;
}

void AppendValueElement(QDomDocument& document, QDomNode& parent, const QString& name, const QString& value)
{
    QDomElement element = AppendElement(document, parent, name);
    SetAttribute(element, QString::fromLatin1(kValue), value);
}

} // namespace

// ---- Reset --------------------------------------------------------------------------

void Settings::ResetToDefaults()
{
    DecimalSeparator = 0;
    ShowInfoAboutNewVersion = true;
    AppendNameInPictureDialog = false;
    MaxPicturesWidth = 1920;
    DoNotCropPictures = false;
    DoNotApplyForRTG = true;
    DoFrontMeasurement = false;
    OffsetStep = 0.05f;
    BoneThickness = 2.5f;
    MaxPicturesHeight = 1920;
    EyesDistanceInStereoMode = 60;
    MaximumRedColorInStereoMode = 255;
    MaximumCyanColorInStereoMode = 255;
    InitialSagitalViewRotation = 0;
    AllowOnly1Copy = true;
    AllowModCustomWidget = true;
    StartCustomWidget = false;
    AutoRotateModelBracket = false;
    ShowNameCephalometryPoint = true;
    ShowHelpCephalometryPicture = true;
    ShowBracketsInArchTab = true;
    ShowGridAtStartup = false;
    ShowRuler = true;
    ShowCoordinate = true;
    ExportToXml = false;
    ExportOcclusionToXml = false;
    DisplayPlanesAtTheEndOfTheMeasurements = true;
    CreateParIndexSegments = false;
    DisableUpdate = false;
    ShowShiningModel = true;
    UseFullImageThickness = false;
    ShowImplantsOutlineOnly = false;
    MoveAndRotateImplantsIn3DView = false;
    ShowImportDICOMInformationDialog = true;
    ShowTips = false;
    ConeSize = 3;
    GridXY = false;
    GridYZ = false;
    GridZX = true;
    XPosGrid = 0.0f;
    XRotGrid = 0.0f;
    YRotGrid = 0.0f;
    ZRotGrid = 0.0f;
    AllowEditTabs = false;
    RotationStep = 0.1f;
    TranslationStep = 1.0f;
    SafetyZoneSize = 1.5f;
    SharpenFactor = 0;
    Show3DObjectsOutlineAnd2DProjection = false;
    mpiVisualizationEnabled = false;
    FilterAdjustmentsColapse = false;
    imageRangeStart = -1024;
    imageRangeEnd = 7000;
    volumeRangeStart = 700;
    volumeRangeEnd = 7000;
    rememberLogin = false;
    UseUserPictureTag1 = true;
    UserPictureTag1 = QCoreApplication::translate("QLabel", "Set_Me_In_Settings");
    UseUserPictureTag2 = false;
    UserPictureTag2.clear();
    UseUserPictureTag3 = false;
    UserPictureTag3.clear();
    UseUserPictureTag4 = false;
    UserPictureTag4.clear();
    UseUserPictureTag5 = false;
    UserPictureTag5.clear();
    SleevesCylinderHeight = 6.0f;
    SingleSleevesDiameter = 6.0f;
    DoubleSleevesDiameter = 2.2f;
    SleevesHeightAboveImplant = 6.0f;
    SoftTissueMovementMultiplier = 1.0f;

    ResetSoftwareGUI = false;
    WorkingDirectory = QString::fromStdWString(GetModelsFolder());
    OpenPath.Value = false;
    UpdatePath.Value = false;
    SetDefaultColors();
    SetDefaultThickness();
    SetDefaultArches();
    SetDefaultPivotMeasurements();
    ResetListDefaults();
    ToothDescriptionFormat = 1;
}

// ---- Load ---------------------------------------------------------------------------

void Settings::Load()
{
    QFile file(QString::fromStdWString(GetSettingsFilePath()));
    if (!file.open(QIODevice::ReadOnly)) {
        return; // no file yet: the defaults stay
    }
    const QByteArray content = file.readAll();
    file.close();
    // A broken document is used as far as the parser got; the rest keeps its defaults.
    QDomDocument document;
    if (NestingWithinLimit(content)) {
        document.setContent(content);
    }

    const QDomElement root = document.documentElement();
    LoadGeneral(root.firstChildElement(QStringLiteral("General")));
    LoadIndexedLists(root);
    Tabs.clear(); // emptied whenever the file could be opened
    LoadTabs(root);
    LoadPaths(root);
    const QDomElement layout = root.firstChildElement(QStringLiteral("Layout"));
    if (!layout.isNull()) {
        if (layout.hasAttribute(QString::fromLatin1(kValue))) {
            Layout = ReadUnsigned(layout.attribute(QString::fromLatin1(kValue)));
        }
        SetLayoutIndex(Layout);
    }
    LoadLastOpenedModels(root);
    LoadDatabase(root);
    LoadHalvikAPI(root);
    LoadColorsPatientCard(root);
    LoadSingleElements(root);
    LoadShortcuts(root);
    LoadTeeth(root);
    const QDomElement language = root.firstChildElement(QStringLiteral("Language"));
    if (language.hasAttribute(QString::fromLatin1(kValue))) {
        Language = ReadUnsigned(language.attribute(QString::fromLatin1(kValue)));
    }
}

void Settings::LoadGeneral(const QDomElement& general)
{
    const QString value = QString::fromLatin1(kValue);
    for (QDomElement child = general.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        const auto key = std::find_if(std::begin(kGeneralKeys), std::end(kGeneralKeys),
                                      [&](const GeneralKey& k) { return name == QLatin1String(k.name); });
        if (key == std::end(kGeneralKeys)) {
            continue;
        }
        if (child.hasAttribute(value)) {
            ReadKey(*this, *key, child.attribute(value));
        }
        if (key->fixup == Fixup::Clamp0To5) {
            SharpenFactor = std::clamp(SharpenFactor, 0, 5);
        }
    }
}

void Settings::LoadSingleElements(const QDomElement& root)
{
    const QString value = QString::fromLatin1(kValue);
    auto attributeOf = [&](const char* element, const QString& attribute, QString& target) {
        const QDomElement e = root.firstChildElement(QLatin1String(element));
        if (!e.hasAttribute(attribute)) {
            return false;
        }
        target = e.attribute(attribute);
        return true;
    };
    attributeOf("WorkingDirectory", QStringLiteral("Path"), WorkingDirectory);
    attributeOf("SmsApiLogin", value, SmsApiLogin);
    QString text;
    if (attributeOf("SmsApiPass", value, text)) {
        SmsApiPass = ReadPassword(text);
    }
    if (attributeOf("ResetSoftwareGUI", value, text)) {
        ResetSoftwareGUI = ReadFlag(text);
    }
    attributeOf("DatabaseServer", value, DatabaseServer);
    attributeOf("InstallationId", value, InstallationId);
}

// ---- Save ---------------------------------------------------------------------------

void Settings::SaveGeneral(QDomElement& general) const
{
    QDomDocument document = general.ownerDocument();
    for (const GeneralKey& key : kGeneralKeys) {
        AppendValueElement(document, general, QLatin1String(key.name), WriteKey(*this, key));
    }
}

bool Settings::Save()
{
    QDomDocument document(QStringLiteral("settings"));
    QDomElement root = document.createElement(QStringLiteral("ApplicationSettings"));
    document.appendChild(root);

    QDomElement general = AppendElement(document, root, QStringLiteral("General"));
    SaveGeneral(general);
    SaveIndexedLists(root);
    SavePaths(root);
    SaveTabs(root);
    AppendValueElement(document, root, QStringLiteral("Layout"), QString::number(Layout));
    SaveLastOpenedModels(root);
    SaveColorsPatientCard(root);
    if (!DatabaseServer.isEmpty()) {
        AppendValueElement(document, root, QStringLiteral("DatabaseServer"), DatabaseServer);
    }
    AppendValueElement(document, root, QStringLiteral("SmsApiLogin"), SmsApiLogin);
    AppendValueElement(document, root, QStringLiteral("SmsApiPass"), WritePassword(SmsApiPass));
    AppendValueElement(document, root, QStringLiteral("ResetSoftwareGUI"), WriteFlag(ResetSoftwareGUI));
    if (!WorkingDirectory.isEmpty()) {
        QDomElement working = AppendElement(document, root, QStringLiteral("WorkingDirectory"));
        SetAttribute(working, QStringLiteral("Path"), WorkingDirectory);
    }
    SaveShortcuts(root);
    SaveTeeth(root);
    AppendValueElement(document, root, QStringLiteral("Language"), QString::number(Language));
    SaveDatabase(root);
    SaveHalvikAPI(root);
    if (!InstallationId.isEmpty()) {
        AppendValueElement(document, root, QStringLiteral("InstallationId"), InstallationId);
    }

    const QByteArray content =
        QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + document.toByteArray(1);

    // Written to a temporary file that replaces the old one only when complete.
    QSaveFile file(QString::fromStdWString(GetSettingsFilePath()));
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (file.write(content) != content.size() || !file.flush()) {
        file.cancelWriting();
        file.commit(); // discards the temporary file
        return false;
    }
    return file.commit();
}

} // namespace ApplicationSettings
} // namespace Vreo
