#pragma once

#include <QPoint>
#include <QString>

#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QWidget;

namespace Vreo {
namespace Studies {
class Study;
}
namespace Geometry {
class Geometry;
}
namespace Components {

class MeasurementEdit;
class ToothEdit;

// What the appliance tabs (brackets, motions) share: tooth numbering, the
// tooth picker's pieces and the current-model lookup.
class ApplianceTabTools
{
public:
    static constexpr int kToothCount = 32;

    // FDI and universal numbers of a tooth index 0..31.
    static int FdiOf(int index);
    static int UniversalOf(int index);

    // The current model of the study; null without study or model.
    static Geometry::Geometry* CurrentModel(const Studies::Study* study);

    // The picker's title and current-tooth labels and its separator lines.
    static void BuildPickerHeader(QWidget* picker, QLabel*& titleLabel, QLabel*& currentToothLabel);
    // The top left corner of a tooth's picture and field in the picker.
    static QPoint ToothPlace(int index);
    static ToothEdit* NewToothPicture(int index, QWidget* picker);
    static MeasurementEdit* NewToothField(int index, QWidget* picker);
    // Focus order 18 .. 11, 21 .. 28, 38 .. 31, 41 .. 48, then back to 18 when wrapping.
    static void SetToothTabOrder(const std::vector<MeasurementEdit*>& fields, bool wrap);

    // Names every field by the pattern ("%1" is the FDI number).
    static void NameTeeth(const std::vector<MeasurementEdit*>& fields, const QString& pattern);
    // The three axis check boxes' texts, in the boxes' order.
    static void SetAxisTexts(const std::array<QCheckBox*, 3>& boxes, const std::array<QString, 3>& texts);

    // Marks the field as the current tooth and shows its name.
    static void MarkCurrentTooth(MeasurementEdit* field, QLabel* currentToothLabel);
    // Clears, unfocuses and disables every field and picture.
    static void DisableTeeth(const std::vector<MeasurementEdit*>& fields, const std::vector<ToothEdit*>& pictures);
    // The "set to" dialog: where a library replaces the appliances and whether they are reset.
    enum class SetScope { Cancelled, Present, OneJaw, AllTeeth };
    struct SetChoice
    {
        SetScope scope = SetScope::Cancelled;
        bool byDefault = false;
    };
    // Texts: title, replace group, its three choices, position group, "Actual", "Default", the two buttons.
    static SetChoice AskSetScope(const std::array<QString, 10>& texts);

    // Stores the auto-rotate check box's state in the settings.
    static void SaveAutoRotate(int state);
};

} // namespace Components
} // namespace Vreo
