// Settings: reading and writing the list sections of the settings file.
#include "applicationsettings/settings.h"

#include "applicationsettings/settingsvalues.h"

#include <QDomDocument>

namespace Vreo {
namespace ApplicationSettings {

namespace {

using namespace SettingsValues;

// Two-digit tooth numbers: tens digit 1 to 4, units digit 1 to 7, 28 in all. They become the keys
// of Teeth, so after ResetListDefaults a file entry for another number, such as 18, finds no key
// and is ignored.
const int kDefaultTeeth[] = {11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27,
                             31, 32, 33, 34, 35, 36, 37, 41, 42, 43, 44, 45, 46, 47};
const double kDefaultToothValue = 2.5;

QString Attr(const char* name) { return QString::fromLatin1(name); }

// The returned QDomElement is a handle to the node already placed in the tree, so attributes that
// callers set afterwards still reach the document.
QDomElement AppendElement(QDomNode& parent, const QString& name)
{
    QDomElement element = parent.ownerDocument().createElement(name);
    parent.appendChild(element);
    return element;
}

// Calls read(element) for every child element of the section.
template <class Read>
void ForEachChild(const QDomElement& root, const char* section, Read read)
{
    // Takes only the first section of that name. A missing section gives a null element, whose
    // first child is null too, so the loop runs zero times and the current values stay.
    const QDomElement list = root.firstChildElement(QLatin1String(section));
    for (QDomElement child = list.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        read(child);
    }
}

// An indexed list: the file changes values of the indexes the list holds, never the set.
template <class T, class Convert>
void LoadIndexed(const QDomElement& root, const char* section, std::map<int, T>& list, Convert convert)
{
    // The entry's tag name is not looked at; only its Index attribute picks the value. An entry
    // without Value or Index is skipped and the walk goes on with the next one.
    ForEachChild(root, section, [&](const QDomElement& entry) {
        if (!entry.hasAttribute(Attr("Value")) || !entry.hasAttribute(Attr("Index"))) {
            return;
        }
        // Looked up with find rather than operator[], which would add unknown indexes. The cast
        // back to int undoes the one in SaveIndexed: key -1 is stored as 4294967295 and becomes -1
        // again.
        const auto it = list.find(static_cast<int>(ReadUnsigned(entry.attribute(Attr("Index")))));
        if (it != list.end()) {
            convert(it->second, entry.attribute(Attr("Value")));
        }
    });
}

// Writes one element per map entry in ascending key order. Key 3 with prefix "Color_" gives an
// element Color_3 with Index "3"; the number in the name is for people, as LoadIndexed uses the
// attribute.
template <class T, class Format>
void SaveIndexed(QDomElement& root, const char* section, const char* entryPrefix, const std::map<int, T>& list,
                 Format format)
{
    QDomElement element = AppendElement(root, QLatin1String(section));
    for (const auto& entry : list) {
        QDomElement child = AppendElement(element, QLatin1String(entryPrefix) + QString::number(entry.first));
        child.setAttribute(Attr("Index"), QString::number(static_cast<uint32_t>(entry.first)));
        SetAttribute(child, Attr("Value"), format(entry.second));
    }
}

} // namespace

// Must run before the lists are loaded: LoadIndexed only changes keys already present, so with an
// empty PlanesSize or Teeth it would ignore the whole section. It also drops keys that are not
// among the defaults.
void Settings::ResetListDefaults()
{
    // Cleared first because emplace does not overwrite: if key 3 already held 7, it would stay 7
    // instead of going back to 2.
    PlanesSize.clear();
    PlanesSize.emplace(3, 2u);
    PlanesSize.emplace(5, 2u);
    Teeth.clear();
    for (const int tooth : kDefaultTeeth) {
        Teeth.emplace(tooth, kDefaultToothValue);
    }
    // LoadHalvikAPI leaves both fields alone when its section is absent or incomplete, so an
    // earlier login would survive a load without this reset.
    HalvikAPI.RememberLogin = false;
    HalvikAPI.Login.clear();
}

// ---- Load ---------------------------------------------------------------------------

void Settings::LoadIndexedLists(const QDomElement& root)
{
    // Each lambda converts the text straight into the map's value. Malformed text does not keep
    // the value held before: the Read functions turn it into 0, or off for a flag.
    LoadIndexed(root, "Colors", Colors, [](Math::Color& color, const QString& text) {
        color.FromRGB(ReadUnsigned(text)); // the top byte and alpha are not kept in the file
    });
    LoadIndexed(root, "Thickness", Thickness,
                [](uint32_t& value, const QString& text) { value = ReadUnsigned(text); });
    LoadIndexed(root, "PlanesSize", PlanesSize,
                [](uint32_t& value, const QString& text) { value = ReadUnsigned(text); });
    LoadIndexed(root, "Arches", Arches, [](bool& value, const QString& text) { value = ReadFlag(text); });
    LoadIndexed(root, "PivotMeasurements", PivotMeasurements,
                [](double& value, const QString& text) { value = ReadReal(text); });
}

// Adds to Tabs without clearing it, so loading twice into the same object gives the file's tabs
// twice. File order and repeated values are kept.
void Settings::LoadTabs(const QDomElement& root)
{
    ForEachChild(root, "Tabs", [&](const QDomElement& entry) {
        if (entry.tagName() == QLatin1String("Tab") && entry.hasAttribute(Attr("Value"))) {
            Tabs.push_back(ReadSigned(entry.attribute(Attr("Value"))));
        }
    });
}

// Value and Path are read independently of each other: an entry with only one of them changes that
// one and leaves the other as it was.
void Settings::LoadPaths(const QDomElement& root)
{
    ForEachChild(root, "Paths", [&](const QDomElement& entry) {
        RememberedPath* path = nullptr;
        if (entry.tagName() == QLatin1String("OpenPath")) {
            // The ImagePath read below replaces a value taken from elsewhere only if that value
            // was set before LoadPaths runs. A present but empty attribute also replaces it.
            path = &OpenPath;
            // An older form kept the pictures folder here; it wins over the General key.
            if (entry.hasAttribute(Attr("ImagePath"))) {
                ImagePath = entry.attribute(Attr("ImagePath"));
            }
        } else if (entry.tagName() == QLatin1String("UpdatePath")) {
            path = &UpdatePath;
        } else {
            // Other tags leave here, so path is not null when it is dereferenced below.
            return;
        }
        if (entry.hasAttribute(Attr("Value"))) {
            path->Value = ReadFlag(entry.attribute(Attr("Value")));
        }
        if (entry.hasAttribute(Attr("Path"))) {
            path->Path = entry.attribute(Attr("Path"));
        }
    });
}

// Fills numbered slots, so entries may come in any order and leave gaps. Slots the file does not
// name keep their content, and of two entries with the same Index the later one wins.
void Settings::LoadLastOpenedModels(const QDomElement& root)
{
    ForEachChild(root, "LastOpenedModels", [&](const QDomElement& entry) {
        if (entry.tagName() != QLatin1String("Model") || !entry.hasAttribute(Attr("Index"))
            || !entry.hasAttribute(Attr("Path"))) {
            return;
        }
        const int slot = ReadSigned(entry.attribute(Attr("Index")));
        // Checked while still signed: -1 cast to size_t would become a huge index. Slots 0 to 3
        // are accepted, and Index "4" is dropped.
        if (slot >= 0 && slot <= 3) {
            LastOpenedModels[static_cast<size_t>(slot)] = entry.attribute(Attr("Path"));
        }
    });
}

// An entry counts only when all five attributes are present, even if some are empty. SaveDatabase
// therefore writes each of them every time.
void Settings::LoadDatabase(const QDomElement& root)
{
    static const char* const attributes[] = {"Index", "DatabaseName", "DatabaseAddress", "DatabaseUsername",
                                             "DatabasePassword"};
    ForEachChild(root, "Database", [&](const QDomElement& entry) {
        for (const char* name : attributes) {
            if (!entry.hasAttribute(Attr(name))) {
                // Leaves the lambda, not just the inner loop, so this entry is dropped and
                // ForEachChild goes on with the next.
                return;
            }
        }
        // The key is compared as text, not as a number: "1" and "01" are two different entries.
        const QString key = entry.attribute(Attr("Index"));
        if (Database.count(key) != 0) {
            return; // the first entry of a key stays
        }
        DatabaseEntry value;
        value.DatabaseName = entry.attribute(Attr("DatabaseName"));
        value.DatabaseAddress = entry.attribute(Attr("DatabaseAddress"));
        value.DatabaseUsername = entry.attribute(Attr("DatabaseUsername"));
        value.DatabasePassword = ReadPassword(entry.attribute(Attr("DatabasePassword")));
        Database.emplace(key, value);
    });
}

void Settings::LoadHalvikAPI(const QDomElement& root)
{
    const QDomElement account = root.firstChildElement(QStringLiteral("HalvikAPI"));
    // Login and RememberLogin are taken together or not at all. A missing section is a null
    // element without attributes, so it ends here as well.
    if (account.hasAttribute(Attr("RememberLogin")) && account.hasAttribute(Attr("Login"))) {
        HalvikAPI.Login = account.attribute(Attr("Login"));
        // Compared as a number, which is a little wider than ReadFlag: "01" counts as on here but
        // would be off there.
        HalvikAPI.RememberLogin = ReadSigned(account.attribute(Attr("RememberLogin"))) == 1;
    }
}

void Settings::LoadColorsPatientCard(const QDomElement& root)
{
    // Ties tag names to the members they fill. SaveColorsPatientCard holds the same four names,
    // and a name changed in only one of the two would no longer be read back.
    const std::pair<const char*, QColor*> colors[] = {
        {"CompleteColor", &CompleteColor},
        {"NotCompleteColor", &NotCompleteColor},
        {"NotFiniteColor", &NotFiniteColor},
        {"NotApplicableColor", &NotApplicableColor},
    };
    ForEachChild(root, "ColorsPatientCard", [&](const QDomElement& entry) {
        if (!entry.hasAttribute(Attr("R")) || !entry.hasAttribute(Attr("G")) || !entry.hasAttribute(Attr("B"))) {
            return;
        }
        for (const auto& color : colors) {
            if (entry.tagName() == QLatin1String(color.first)) {
                const int r = ReadSigned(entry.attribute(Attr("R")));
                const int g = ReadSigned(entry.attribute(Attr("G")));
                const int b = ReadSigned(entry.attribute(Attr("B")));
                // Out-of-range parts replace the current colour with an invalid one: R "300" does
                // so. A malformed part reads as 0, which is in range, so R "x" simply gives no
                // red.
                const bool valid = r >= 0 && r <= 255 && g >= 0 && g <= 255 && b >= 0 && b <= 255;
                *color.second = valid ? QColor(r, g, b, 255) : QColor(); // out of range: invalid
            }
        }
    });
}

// Like LoadIndexed, changes only shortcuts the map already holds, but sets two values per entry,
// and only when all three attributes are present.
void Settings::LoadShortcuts(const QDomElement& root)
{
    ForEachChild(root, "Shortcuts", [&](const QDomElement& entry) {
        if (!entry.hasAttribute(Attr("Value")) || !entry.hasAttribute(Attr("Index"))
            || !entry.hasAttribute(Attr("Membership"))) {
            return;
        }
        const auto it = Shortcuts.find(static_cast<int>(ReadUnsigned(entry.attribute(Attr("Index")))));
        if (it != Shortcuts.end()) {
            it->second.Text = entry.attribute(Attr("Value"));
            // Stored without a range check. A Membership of 2 is kept in memory, but SaveShortcuts
            // then leaves that entry out.
            it->second.Membership = ReadSigned(entry.attribute(Attr("Membership")));
        }
    });
}

void Settings::LoadTeeth(const QDomElement& root)
{
    // Relies on the keys set by ResetListDefaults. Teeth the file does not mention keep their
    // default value.
    LoadIndexed(root, "Teeth", Teeth, [](double& value, const QString& text) { value = ReadReal(text); });
}

// ---- Save ---------------------------------------------------------------------------

void Settings::SaveIndexedLists(QDomElement& root) const
{
    // The section names must match those in LoadIndexedLists. The entry prefixes are not compared
    // when loading.
    SaveIndexed(root, "Colors", "Color_", Colors,
                [](const Math::Color& color) { return QString::number(color.ToRGB()); });
    SaveIndexed(root, "Thickness", "Thickness_", Thickness, [](uint32_t value) { return QString::number(value); });
    SaveIndexed(root, "PlanesSize", "PlaneSize_", PlanesSize, [](uint32_t value) { return QString::number(value); });
    SaveIndexed(root, "Arches", "Arches_", Arches, [](bool value) { return WriteFlag(value); });
    // WriteReal keeps 6 significant digits, so 12.3456789 is stored as 12.3457 and comes back
    // rounded.
    SaveIndexed(root, "PivotMeasurements", "Pivot_", PivotMeasurements,
                [](double value) { return WriteReal(value); });
}

void Settings::SavePaths(QDomElement& root) const
{
    QDomElement paths = AppendElement(root, QStringLiteral("Paths"));
    const std::pair<const char*, const RememberedPath*> entries[] = {{"OpenPath", &OpenPath},
                                                                     {"UpdatePath", &UpdatePath}};
    for (const auto& entry : entries) {
        QDomElement element = AppendElement(paths, QLatin1String(entry.first));
        element.setAttribute(Attr("Value"), WriteFlag(entry.second->Value));
        // Paths are free text, so they go through SetAttribute, which drops characters XML cannot
        // hold. The flag above is just "0" or "1" and needs no filtering.
        SetAttribute(element, Attr("Path"), entry.second->Path);
    }
}

void Settings::SaveTabs(QDomElement& root) const
{
    QDomElement tabs = AppendElement(root, QStringLiteral("Tabs"));
    for (const int32_t tab : Tabs) {
        // No index is stored; the order of the elements alone carries the order of the tabs.
        AppendElement(tabs, QStringLiteral("Tab")).setAttribute(Attr("Value"), QString::number(tab));
    }
}

void Settings::SaveLastOpenedModels(QDomElement& root) const
{
    QDomElement models = AppendElement(root, QStringLiteral("LastOpenedModels"));
    for (size_t slot = 0; slot < LastOpenedModels.size(); ++slot) {
        // Empty slots are left out, but the others keep their own number: with slots 0 and 2
        // filled, the file holds Index 0 and 2, and LoadLastOpenedModels puts both back in place.
        if (LastOpenedModels[slot].isEmpty()) {
            continue;
        }
        QDomElement model = AppendElement(models, QStringLiteral("Model"));
        SetAttribute(model, Attr("Path"), LastOpenedModels[slot]);
        model.setAttribute(Attr("Index"), QString::number(slot));
    }
}

void Settings::SaveColorsPatientCard(QDomElement& root) const
{
    QDomElement card = AppendElement(root, QStringLiteral("ColorsPatientCard"));
    const std::pair<const char*, const QColor*> colors[] = {
        {"CompleteColor", &CompleteColor},
        {"NotCompleteColor", &NotCompleteColor},
        {"NotFiniteColor", &NotFiniteColor},
        {"NotApplicableColor", &NotApplicableColor},
    };
    for (const auto& color : colors) {
        QDomElement element = AppendElement(card, QLatin1String(color.first));
        // Alpha is not written; LoadColorsPatientCard makes each valid colour opaque (255).
        element.setAttribute(Attr("R"), QString::number(color.second->red()));
        element.setAttribute(Attr("G"), QString::number(color.second->green()));
        element.setAttribute(Attr("B"), QString::number(color.second->blue()));
    }
}

void Settings::SaveShortcuts(QDomElement& root) const
{
    QDomElement shortcuts = AppendElement(root, QStringLiteral("Shortcuts"));
    for (const auto& entry : Shortcuts) {
        // Only memberships 0 and 1 are stored. A shortcut left out here keeps whatever the map
        // holds before the next load.
        if (entry.second.Membership != 0 && entry.second.Membership != 1) {
            continue;
        }
        QDomElement shortcut = AppendElement(shortcuts, QStringLiteral("Shortcut"));
        shortcut.setAttribute(Attr("Index"), QString::number(static_cast<uint32_t>(entry.first)));
        SetAttribute(shortcut, Attr("Value"), entry.second.Text);
        shortcut.setAttribute(Attr("Membership"), QString::number(entry.second.Membership));
    }
}

void Settings::SaveTeeth(QDomElement& root) const
{
    QDomElement teeth = AppendElement(root, QStringLiteral("Teeth"));
    for (const auto& entry : Teeth) {
        QDomElement tooth = AppendElement(teeth, QStringLiteral("Tooth"));
        // Index carries the tooth number, so a default entry reads Index "11", Value "2.5".
        tooth.setAttribute(Attr("Index"), QString::number(entry.first));
        tooth.setAttribute(Attr("Value"), WriteReal(entry.second));
    }
}

void Settings::SaveDatabase(QDomElement& root) const
{
    QDomElement database = AppendElement(root, QStringLiteral("Database"));
    int number = 0;
    for (const auto& entry : Database) {
        // The running number only makes the element names distinct. The real key is free text,
        // which might not be valid in an element name, so it goes into Index.
        QDomElement element = AppendElement(database, QStringLiteral("Database_") + QString::number(number++));
        SetAttribute(element, Attr("Index"), entry.first);
        SetAttribute(element, Attr("DatabaseName"), entry.second.DatabaseName);
        SetAttribute(element, Attr("DatabaseAddress"), entry.second.DatabaseAddress);
        SetAttribute(element, Attr("DatabaseUsername"), entry.second.DatabaseUsername);
        // Written even when the result is empty, because LoadDatabase drops an entry that lacks
        // the attribute.
        element.setAttribute(Attr("DatabasePassword"), WritePassword(entry.second.DatabasePassword));
    }
}

void Settings::SaveHalvikAPI(QDomElement& root) const
{
    QDomElement account = AppendElement(root, QStringLiteral("HalvikAPI"));
    // Both attributes are written, also when off or empty, since LoadHalvikAPI takes neither
    // without the other.
    account.setAttribute(Attr("RememberLogin"), WriteFlag(HalvikAPI.RememberLogin));
    SetAttribute(account, Attr("Login"), HalvikAPI.Login);
}

} // namespace ApplicationSettings
} // namespace Vreo
