#pragma once

// Helpers of the settings tests: the isolated data folder, settings files written by
// hand, and a text dump of every value that the settings file keeps.

#include "applicationsettings/settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <ostream>
#include <map>
#include <utility>
#include <vector>

// Readable QStrings in test failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace SettingsTest {

using Vreo::ApplicationSettings::Settings;

// Where the settings must live, computed from HOME rather than from the code under test.
inline QString DataFolder() { return QDir::homePath() + QStringLiteral("/Documents/Mirova/"); }
inline QString SettingsPath() { return DataFolder() + QStringLiteral("MirovaSettings.xml"); }
inline QString KeyFilePath() { return QDir::homePath() + QStringLiteral("/.config/Mirova/protectedstorage.key"); }

// Every test starts without a data folder and without a protection key, in the temporary
// HOME of isolate.sh (never in a real user's folders).
class SettingsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QByteArray root = qgetenv("MIROVA_TEST_ROOT");
        ASSERT_FALSE(root.isEmpty()) << "test not started through isolate.sh";
        ASSERT_TRUE(QDir::homePath().startsWith(QString::fromLocal8Bit(root)));
        QDir(DataFolder()).removeRecursively();
        QFile::remove(DataFolder().chopped(1)); // a test may leave a file in its place
        QFile::remove(KeyFilePath());
    }
};

inline bool WriteFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteSettingsFile(const QByteArray& content) { return WriteFile(SettingsPath(), content); }

// A settings document with the given children of ApplicationSettings.
inline QByteArray SettingsXml(const QString& body)
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE settings>\n<ApplicationSettings>\n")
        + body.toUtf8() + QByteArrayLiteral("\n</ApplicationSettings>\n");
}

inline QString GeneralXml(const QString& keys) { return QStringLiteral("<General>") + keys + QStringLiteral("</General>"); }

inline QDomDocument ReadSavedDocument()
{
    QDomDocument document;
    document.setContent(ReadFile(SettingsPath()));
    return document;
}

inline QDomElement SavedSection(const QDomDocument& document, const QString& name)
{
    return document.documentElement().firstChildElement(name);
}

inline QStringList ChildNames(const QDomElement& element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        names << child.tagName();
    }
    return names;
}

// Floats and doubles with enough digits to tell any two values apart.
inline QString F(float value) { return QString::number(static_cast<double>(value), 'g', 9); }
inline QString D(double value) { return QString::number(value, 'g', 17); }
inline QString B(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }
inline QString N(long long value) { return QString::number(value); }

inline QString ColorText(const Vreo::Math::Color& c)
{
    return F(c.r) + QLatin1Char(',') + F(c.g) + QLatin1Char(',') + F(c.b) + QLatin1Char(',') + F(c.a);
}

inline QString QColorText(const QColor& c)
{
    return c.isValid() ? QStringLiteral("%1,%2,%3,%4").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha())
                       : QStringLiteral("invalid");
}

// The 77 General keys in the order the settings file keeps them, with their value as text.
inline std::vector<std::pair<QString, QString>> GeneralValues(const Settings& s)
{
    return {
        {"DecimalSeparator", N(s.DecimalSeparator)},
        {"ShowInfoAboutNewVersion", B(s.ShowInfoAboutNewVersion)},
        {"AppendNameInPictureDialog", B(s.AppendNameInPictureDialog)},
        {"MaxPicturesWidth", N(s.MaxPicturesWidth)},
        {"DoNotCropPictures", B(s.DoNotCropPictures)},
        {"DoNotApplyForRTG", B(s.DoNotApplyForRTG)},
        {"DoFrontMeasurement", B(s.DoFrontMeasurement)},
        {"OffsetStep", F(s.OffsetStep)},
        {"BoneThickness", F(s.BoneThickness)},
        {"MaxPicturesHeight", N(s.MaxPicturesHeight)},
        {"EyesDistanceInStereoMode", N(s.EyesDistanceInStereoMode)},
        {"MaximumRedColorInStereoMode", N(s.MaximumRedColorInStereoMode)},
        {"MaximumCyanColorInStereoMode", N(s.MaximumCyanColorInStereoMode)},
        {"InitialSagitalViewRotation", N(s.InitialSagitalViewRotation)},
        {"AllowOnly1Copy", B(s.AllowOnly1Copy)},
        {"AllowModCustomWidget", B(s.AllowModCustomWidget)},
        {"ImagePath", s.ImagePath},
        {"AttachementPath", s.AttachementPath},
        {"ExportImagePath", s.ExportImagePath},
        {"StartCustomWidget", B(s.StartCustomWidget)},
        {"AutoRotateModelBracket", B(s.AutoRotateModelBracket)},
        {"ShowNameCephalometryPoint", B(s.ShowNameCephalometryPoint)},
        {"ShowHelpCephalometryPicture", B(s.ShowHelpCephalometryPicture)},
        {"ShowBracketsInArchTab", B(s.ShowBracketsInArchTab)},
        {"ShowGridAtStartup", B(s.ShowGridAtStartup)},
        {"ShowRuler", B(s.ShowRuler)},
        {"ShowCoordinate", B(s.ShowCoordinate)},
        {"ExportToXml", B(s.ExportToXml)},
        {"ExportOcclusionToXml", B(s.ExportOcclusionToXml)},
        {"DisplayPlanesAtTheEndOfTheMeasurements", B(s.DisplayPlanesAtTheEndOfTheMeasurements)},
        {"CreateParIndexSegments", B(s.CreateParIndexSegments)},
        {"DisableUpdate", B(s.DisableUpdate)},
        {"ShowShiningModel", B(s.ShowShiningModel)},
        {"UseFullImageThickness", B(s.UseFullImageThickness)},
        {"ShowImplantsOutlineOnly", B(s.ShowImplantsOutlineOnly)},
        {"MoveAndRotateImplantsIn3DView", B(s.MoveAndRotateImplantsIn3DView)},
        {"ShowImportDICOMInformationDialog", B(s.ShowImportDICOMInformationDialog)},
        {"ShowTips", B(s.ShowTips)},
        {"ConeSize", N(s.ConeSize)},
        {"GridXY", B(s.GridXY)},
        {"GridYZ", B(s.GridYZ)},
        {"GridZX", B(s.GridZX)},
        {"XPosGrid", F(s.XPosGrid)},
        {"YPosGrid", F(s.YPosGrid)},
        {"ZPosGrid", F(s.ZPosGrid)},
        {"XRotGrid", F(s.XRotGrid)},
        {"YRotGrid", F(s.YRotGrid)},
        {"ZRotGrid", F(s.ZRotGrid)},
        {"AllowEditTabs", B(s.AllowEditTabs)},
        {"RotationStep", F(s.RotationStep)},
        {"TranslationStep", F(s.TranslationStep)},
        {"SafetyZoneSize", F(s.SafetyZoneSize)},
        {"SharpenFactor", N(s.SharpenFactor)},
        {"Show3DObjectsOutlineAnd2DProjection", B(s.Show3DObjectsOutlineAnd2DProjection)},
        {"mpiVisualizationEnabled", B(s.mpiVisualizationEnabled)},
        {"FilterAdjustmentsColapse", B(s.FilterAdjustmentsColapse)},
        {"imageRangeStart", N(s.imageRangeStart)},
        {"imageRangeEnd", N(s.imageRangeEnd)},
        {"volumeRangeStart", N(s.volumeRangeStart)},
        {"volumeRangeEnd", N(s.volumeRangeEnd)},
        {"rememberLogin", B(s.rememberLogin)},
        {"rememberedLogin", s.rememberedLogin},
        {"UseUserPictureTag1", B(s.UseUserPictureTag1)},
        {"UserPictureTag1", s.UserPictureTag1},
        {"UseUserPictureTag2", B(s.UseUserPictureTag2)},
        {"UserPictureTag2", s.UserPictureTag2},
        {"UseUserPictureTag3", B(s.UseUserPictureTag3)},
        {"UserPictureTag3", s.UserPictureTag3},
        {"UseUserPictureTag4", B(s.UseUserPictureTag4)},
        {"UserPictureTag4", s.UserPictureTag4},
        {"UseUserPictureTag5", B(s.UseUserPictureTag5)},
        {"UserPictureTag5", s.UserPictureTag5},
        {"SleevesCylinderHeight", F(s.SleevesCylinderHeight)},
        {"SingleSleevesDiameter", F(s.SingleSleevesDiameter)},
        {"DoubleSleevesDiameter", F(s.DoubleSleevesDiameter)},
        {"SleevesHeightAboveImplant", F(s.SleevesHeightAboveImplant)},
        {"SoftTissueMovementMultiplier", F(s.SoftTissueMovementMultiplier)},
    };
}

inline QString GeneralValue(const Settings& s, const QString& key)
{
    for (const auto& entry : GeneralValues(s)) {
        if (entry.first == key) {
            return entry.second;
        }
    }
    ADD_FAILURE() << "no General key " << key.toStdString();
    return QString();
}

// Every value the settings file keeps, one "name=value" line each, in a fixed order.
inline QStringList Dump(const Settings& s)
{
    QStringList lines;
    for (const auto& entry : GeneralValues(s)) {
        lines << QStringLiteral("General.") + entry.first + QLatin1Char('=') + entry.second;
    }
    auto add = [&](const QString& name, const QString& value) { lines << name + QLatin1Char('=') + value; };
    add("Layout", N(s.Layout));
    add("Language", N(s.Language));
    add("DatabaseServer", s.DatabaseServer);
    add("SmsApiLogin", s.SmsApiLogin);
    add("SmsApiPass", s.SmsApiPass);
    add("ResetSoftwareGUI", B(s.ResetSoftwareGUI));
    add("WorkingDirectory", s.WorkingDirectory);
    for (const auto& e : s.Colors) add(QStringLiteral("Colors.%1").arg(e.first), ColorText(e.second));
    for (const auto& e : s.Thickness) add(QStringLiteral("Thickness.%1").arg(e.first), N(e.second));
    for (const auto& e : s.PlanesSize) add(QStringLiteral("PlanesSize.%1").arg(e.first), N(e.second));
    for (const auto& e : s.Arches) add(QStringLiteral("Arches.%1").arg(e.first), B(e.second));
    for (const auto& e : s.PivotMeasurements) add(QStringLiteral("Pivot.%1").arg(e.first), D(e.second));
    QStringList tabs;
    for (const int tab : s.Tabs) tabs << N(tab);
    add("Tabs", tabs.join(QLatin1Char(',')));
    add("OpenPath.Value", B(s.OpenPath.Value));
    add("OpenPath.Path", s.OpenPath.Path);
    add("UpdatePath.Value", B(s.UpdatePath.Value));
    add("UpdatePath.Path", s.UpdatePath.Path);
    for (int slot = 0; slot < 4; ++slot) add(QStringLiteral("LastOpened.%1").arg(slot), s.LastOpenedModels[slot]);
    add("CompleteColor", QColorText(s.CompleteColor));
    add("NotCompleteColor", QColorText(s.NotCompleteColor));
    add("NotFiniteColor", QColorText(s.NotFiniteColor));
    add("NotApplicableColor", QColorText(s.NotApplicableColor));
    for (const auto& e : s.Shortcuts)
        add(QStringLiteral("Shortcut.%1").arg(e.first), e.second.Text + QLatin1Char('|') + N(e.second.Membership));
    for (const auto& e : s.Teeth) add(QStringLiteral("Tooth.%1").arg(e.first), D(e.second));
    for (const auto& e : s.Database)
        add(QStringLiteral("Database.") + e.first, QStringList{e.second.DatabaseName, e.second.DatabaseAddress,
                                                               e.second.DatabaseUsername, e.second.DatabasePassword}
                                                       .join(QLatin1Char('|')));
    add("HalvikAPI.RememberLogin", B(s.HalvikAPI.RememberLogin));
    add("HalvikAPI.Login", s.HalvikAPI.Login);
    return lines;
}

// Lines of two dumps that differ, for readable failure messages.
inline std::string DumpDifferences(const QStringList& expected, const QStringList& actual)
{
    std::string text;
    const int count = std::max(expected.size(), actual.size());
    for (int i = 0; i < count; ++i) {
        const QString e = i < expected.size() ? expected[i] : QStringLiteral("<none>");
        const QString a = i < actual.size() ? actual[i] : QStringLiteral("<none>");
        if (e != a) {
            text += "  expected " + e.toStdString() + "\n  actual   " + a.toStdString() + "\n";
        }
    }
    return text;
}

} // namespace SettingsTest
