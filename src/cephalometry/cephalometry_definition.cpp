// Cephalometry: the definition file, its reader with the validation of its
// elements, and its writer.
#include "cephalometry/cephalometry.h"

#include "cephalometry/cephalometryowner.h"
#include "history/historycommand.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "utils/log.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QMessageBox>
#include <QStringList>
#include <QTextStream>

// Stands outside the namespaces because Q_INIT_RESOURCE declares a function that must be found at
// global scope. It makes resources linked in from a static library available.
static void InitCephalometryResources()
{
    Q_INIT_RESOURCE(cephalometry);
}

namespace Vreo {
namespace Cephalometry {

namespace {

// Loaded in this order into images, so a picture's place here is its index there.
const char* const kHelpPictures[] = {
    ":/resources/cephalometry/cephalometry_right.png",
    ":/resources/cephalometry/cephalometry_left.png",
    ":/resources/cephalometry/cephalometry_rus.png",
    ":/resources/cephalometry/cephalometry_SWIP.png",
};

QString Q(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

// A missing attribute leaves the default that the field already has, which is how optional
// attributes work throughout the readers. Text that is no number gives 0: "12" reads as 12, "abc"
// as 0.
void ReadInt(const QDomElement& e, const char* attribute, int32_t& field)
{
    if (e.hasAttribute(attribute))
        field = e.attribute(attribute).toInt();
}

// The decimal sign is a point whatever the system's language: "1.5" reads as 1.5, while "1,5"
// fails to parse and gives 0.
void ReadFloat(const QDomElement& e, const char* attribute, float& field)
{
    if (e.hasAttribute(attribute))
        field = e.attribute(attribute).toFloat();
}

void ReadText(const QDomElement& e, const char* attribute, std::wstring& field)
{
    if (e.hasAttribute(attribute))
        field = e.attribute(attribute).toStdWString();
}

// True when the integer value is 1 ("01" counts).
void ReadIntFlag(const QDomElement& e, const char* attribute, bool& field)
{
    if (e.hasAttribute(attribute))
        field = e.attribute(attribute).toInt() == 1;
}

// True only for the exact text "1".
void ReadExactFlag(const QDomElement& e, const char* attribute, bool& field)
{
    if (e.hasAttribute(attribute))
        field = e.attribute(attribute) == QLatin1String("1");
}

// Reads without checking: ValidatePointElement judges the same element separately, so a faulty one
// still produces a point.
CephalometryPoint ReadPoint(const QDomElement& e)
{
    CephalometryPoint p;
    ReadInt(e, "ID", p.id);
    ReadText(e, "Name", p.name);
    ReadText(e, "Sign", p.sign);
    ReadText(e, "Desc", p.description);
    ReadInt(e, "HelpPictureID", p.helpPicture);
    ReadInt(e, "PictureX", p.pictureX);
    ReadInt(e, "PictureY", p.pictureY);
    ReadInt(e, "Function", p.function);
    ReadInt(e, "Arg1", p.arg1);
    ReadInt(e, "Arg2", p.arg2);
    ReadFloat(e, "Arg3", p.arg3);
    ReadInt(e, "ColorR", p.color[0]);
    ReadInt(e, "ColorG", p.color[1]);
    ReadInt(e, "ColorB", p.color[2]);
    ReadIntFlag(e, "ToothPoint", p.toothPoint);
    ReadIntFlag(e, "ShowIt", p.showIt);
    // The definition has no positions, so a point starts unplaced until it is set on a picture.
    p.placed = false;
    return p;
}

CephalometryLine ReadLine(const QDomElement& e)
{
    CephalometryLine l;
    ReadInt(e, "ID", l.id);
    ReadText(e, "Name", l.name);
    ReadText(e, "Sign", l.sign);
    ReadInt(e, "P1", l.p1);
    ReadInt(e, "P2", l.p2);
    ReadInt(e, "ColorR", l.color[0]);
    ReadInt(e, "ColorG", l.color[1]);
    ReadInt(e, "ColorB", l.color[2]);
    // The attribute is spelled this way in the files, and WriteDefinition uses the same spelling.
    // Changing it on one side would silently lose the value.
    ReadInt(e, "Pararel", l.parallel);
    // Flags of lines and functions need the exact text "1", while those of points are read as
    // integers, so "01" switches on a point but not a line.
    ReadExactFlag(e, "EndFirst", l.endFirst);
    ReadExactFlag(e, "EndSecond", l.endSecond);
    ReadExactFlag(e, "ShowIt", l.showIt);
    return l;
}

CephalometryFunction ReadFunction(const QDomElement& e)
{
    CephalometryFunction f;
    ReadInt(e, "ID", f.id);
    ReadText(e, "Name", f.name);
    ReadText(e, "Sign", f.sign);
    ReadInt(e, "Task", f.task);
    ReadFloat(e, "Exp", f.expected);
    ReadFloat(e, "Dev", f.deviation);
    ReadInt(e, "ARG1", f.arg1);
    ReadInt(e, "ARG2", f.arg2);
    ReadInt(e, "ARG3", f.arg3);
    ReadInt(e, "ARG4", f.arg4);
    ReadExactFlag(e, "Angle", f.angle);
    return f;
}

// The children of the root's first child named name that are named child.
template <typename Read>
void ForEachChild(const QDomElement& root, const char* name, const char* child, Read read)
{
    // If the list is missing this is a null element without children and the loop doesn't run, so
    // an absent list counts as an empty one. A second list of the same name is not read.
    const QDomElement list = root.firstChildElement(name);
    if (std::string(name) == "Points")
        Log("node %ls", list.tagName().toStdWString().c_str());
    for (QDomNode node = list.firstChild(); !node.isNull(); node = node.nextSibling()) {
        // Passes over comments, text and elements of other names between the children. Nested
        // elements are not searched.
        if (node.isElement() && node.nodeName() == QLatin1String(child))
            read(node.toElement());
    }
}

} // namespace

// Meant for messages, where a missing name or ID must not hide the rest. An attribute that is
// present but empty stays empty.
QString AttributeOrUnknown(const QDomElement& element, const QString& attribute)
{
    return element.hasAttribute(attribute) ? element.attribute(attribute) : QStringLiteral("unknown");
}

// Checks presence alone: an empty or unreadable value passes here and becomes 0 in ReadInt.
void RequireAttribute(const QDomElement& element, const QString& attribute, QStringList& errors)
{
    if (!element.hasAttribute(attribute))
        errors.append(QStringLiteral("missing attribute ") + attribute);
}

void ReportValidationErrors(const QString& kind, const std::wstring& fileName, const QDomElement& element,
                            const QStringList& errors)
{
    // The five texts are filled in by one arg call, so a "%1" inside a name or file name is not
    // taken for a placeholder, as it could be with chained calls.
    const QString message =
        QStringLiteral("Error in cephalometry file %1: %2 with name '%3' (ID: %4) has following validation errors: %5")
            .arg(Q(fileName), kind, AttributeOrUnknown(element, QStringLiteral("Name")),
                 AttributeOrUnknown(element, QStringLiteral("ID")), errors.join(QStringLiteral(", ")));
    // The message goes in as an argument, not as the format, because names from the file may
    // contain percent signs.
    Log("%s", message.toUtf8().constData());
}

bool ValidatePointElement(const QDomElement& element, const std::wstring& fileName)
{
    QStringList errors;
    // The arguments are needed as soon as Function is present, whatever its value, so Function="0"
    // without Arg1 and Arg2 is reported too.
    if (element.hasAttribute(QStringLiteral("Function"))) {
        RequireAttribute(element, QStringLiteral("Arg1"), errors);
        RequireAttribute(element, QStringLiteral("Arg2"), errors);
    }
    if (errors.isEmpty())
        return true;
    ReportValidationErrors(QStringLiteral("Point"), fileName, element, errors);
    return false;
}

// Without Task the missing Task is the one error, since the other needs depend on it. Otherwise
// ARG1 and ARG2 are required and the task number may ask for more: Task 8 with ARG1 to ARG3 gives
// "missing attribute ARG4". Numbers not listed below, and text that reads as 0, need just the two.
bool ValidateFunctionElement(const QDomElement& element, const std::wstring& fileName)
{
    QStringList errors;
    RequireAttribute(element, QStringLiteral("Task"), errors);
    if (element.hasAttribute(QStringLiteral("Task"))) {
        RequireAttribute(element, QStringLiteral("ARG1"), errors);
        RequireAttribute(element, QStringLiteral("ARG2"), errors);
        switch (element.attribute(QStringLiteral("Task")).toInt()) {
        case 2:
            RequireAttribute(element, QStringLiteral("Sign"), errors);
            break;
        case 4:
            RequireAttribute(element, QStringLiteral("ARG3"), errors);
            RequireAttribute(element, QStringLiteral("Angle"), errors);
            break;
        case 5:
            RequireAttribute(element, QStringLiteral("Angle"), errors);
            break;
        case 6:
            RequireAttribute(element, QStringLiteral("ARG3"), errors);
            break;
        case 8:
            RequireAttribute(element, QStringLiteral("ARG3"), errors);
            RequireAttribute(element, QStringLiteral("ARG4"), errors);
            break;
        default:
            break;
        }
    }
    if (errors.isEmpty())
        return true;
    ReportValidationErrors(QStringLiteral("Function"), fileName, element, errors);
    return false;
}

// Clears the lists before reading, so a failure leaves them empty or filled with faulty elements.
// The overload with a set avoids this by loading into a separate object. Contours and help lines
// are not touched.
bool Cephalometry::LoadDefinition(const std::wstring& fileName)
{
    points.clear();
    lines.clear();
    functions.clear();
    images.clear();

    QFile file(Q(fileName));
    QDomDocument document;
    const bool opened = file.open(QIODevice::ReadOnly);
    if (opened)
        Log("File %ls", file.errorString().toStdWString().c_str());
    // The parse is tried only on an opened file. Both failures end in a modal message box, so this
    // needs a running GUI application and waits for the user, whereas validation errors go just to
    // the log.
    if (!opened || !document.setContent(&file)) {
        // Neither an unreadable file nor one that is not XML starts an analysis.
        QMessageBox::critical(nullptr, QStringLiteral("Cephalometry"), QStringLiteral("Can not open cephalometry file"),
                              QMessageBox::Ok);
        return false;
    }
    const QDomElement root = document.firstChildElement();
    Log("docElement %ls", root.tagName().toStdWString().c_str());

    // An absent UseR reads as empty text and so as false, while an absent Name keeps the present
    // name.
    useR = root.attribute(QStringLiteral("UseR")) == QLatin1String("1");
    ReadText(root, "Name", name);

    bool result = true;
    ForEachChild(root, "Points", "Point", [&](const QDomElement& e) {
        // The validation stands left of && on purpose: the other way round, the first faulty
        // element would stop the checks and later errors would go unreported. The point is added
        // either way, so the list matches the file and the result carries the verdict.
        result = ValidatePointElement(e, fileName) && result;
        points.push_back(ReadPoint(e));
    });
    ForEachChild(root, "Lines", "Line", [&](const QDomElement& e) { lines.push_back(ReadLine(e)); });
    ForEachChild(root, "Functions", "Function", [&](const QDomElement& e) {
        result = ValidateFunctionElement(e, fileName) && result;
        functions.push_back(ReadFunction(e));
    });

    // Has to come before the pictures are loaded, as their paths point into these resources.
    InitCephalometryResources();
    for (const char* path : kHelpPictures) {
        CephalometryImage picture;
        // A picture that can't be loaded becomes a null image and is still added, so the ones
        // after it keep their index.
        picture.image = QImage(QString::fromLatin1(path));
        images.push_back(std::move(picture));
    }
    return result;
}

bool Cephalometry::LoadDefinition(const std::wstring& fileName, History::HistorySet* set)
{
    // Read aside first: a file that fails changes nothing.
    Cephalometry loaded(owner);
    // Validation errors count as failure too, so a definition with one faulty element is rejected
    // as a whole.
    if (!loaded.LoadDefinition(fileName))
        return false;
    // Only the analysis of the owner's X-ray picture is recorded: the
    // command restores that picture's analysis as it is now.
    if (owner != nullptr && owner->GetCurrentXRayImage() == this) {
        constexpr int32_t kWholeAnalysis = 3;
        std::unique_ptr<History::HistorySet> own;
        History::HistorySet* target = set;
        if (target == nullptr) {
            // With no set given the change becomes its own undo step. A caller's set is only added
            // to, and handing it to the history stays with the caller.
            own = std::make_unique<History::HistorySet>();
            target = own.get();
        }
        // Must be made before the members below are replaced, otherwise it would find the new
        // definition. The owner may return null, and then nothing is recorded.
        if (History::HistoryCommand* command = owner->MakeCephalometryCommand(target, kWholeAnalysis, 0))
            target->Add(command);
        if (own != nullptr)
            History::HistoryManager::Instance().AddSet(own.release());
    }
    // Just the parts that come from the file are taken over, so contours and help lines survive.
    // The new points are unplaced, so positions set under the former definition are gone.
    name = std::move(loaded.name);
    useR = loaded.useR;
    points = std::move(loaded.points);
    lines = std::move(loaded.lines);
    functions = std::move(loaded.functions);
    images = std::move(loaded.images);
    return true;
}

namespace {

// Six significant digits with a decimal point, which ReadFloat can read back: 12.3456789 is
// written as 12.3457.
QString Number(float value)
{
    return QString::number(static_cast<double>(value), 'g', 6);
}

// Written as exactly "1" or "0", which satisfies both the integer and the exact flag reader.
QString Flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// The name comes from the parameter, so a definition can be saved under another name without
// changing it. Attribute names must match those of the readers, which quietly keep their defaults
// for names they don't find.
bool WriteDefinition(const Cephalometry& definition, const std::wstring& name, const QString& fileName)
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("Cephalometry"));
    root.setAttribute(QStringLiteral("Name"), Q(name));
    root.setAttribute(QStringLiteral("UseR"), Flag(definition.useR));
    document.appendChild(root);

    QDomElement pointList = document.createElement(QStringLiteral("Points"));
    for (const CephalometryPoint& p : definition.points) {
        QDomElement e = document.createElement(QStringLiteral("Point"));
        e.setAttribute(QStringLiteral("ID"), p.id);
        e.setAttribute(QStringLiteral("Name"), Q(p.name));
        e.setAttribute(QStringLiteral("Sign"), Q(p.sign));
        e.setAttribute(QStringLiteral("Desc"), Q(p.description));
        e.setAttribute(QStringLiteral("HelpPictureID"), p.helpPicture);
        e.setAttribute(QStringLiteral("PictureX"), p.pictureX);
        e.setAttribute(QStringLiteral("PictureY"), p.pictureY);
        // Function, Arg1 and Arg2 are written for every point, zeros included, so the result
        // passes ValidatePointElement.
        e.setAttribute(QStringLiteral("Function"), p.function);
        e.setAttribute(QStringLiteral("Arg1"), p.arg1);
        e.setAttribute(QStringLiteral("Arg2"), p.arg2);
        e.setAttribute(QStringLiteral("Arg3"), Number(p.arg3));
        e.setAttribute(QStringLiteral("ColorR"), p.color[0]);
        e.setAttribute(QStringLiteral("ColorG"), p.color[1]);
        e.setAttribute(QStringLiteral("ColorB"), p.color[2]);
        e.setAttribute(QStringLiteral("ShowIt"), Flag(p.showIt));
        pointList.appendChild(e);
    }
    root.appendChild(pointList);

    QDomElement lineList = document.createElement(QStringLiteral("Lines"));
    for (const CephalometryLine& l : definition.lines) {
        QDomElement e = document.createElement(QStringLiteral("Line"));
        e.setAttribute(QStringLiteral("ID"), l.id);
        e.setAttribute(QStringLiteral("Sign"), Q(l.sign));
        e.setAttribute(QStringLiteral("Name"), Q(l.name));
        e.setAttribute(QStringLiteral("P1"), l.p1);
        e.setAttribute(QStringLiteral("P2"), l.p2);
        e.setAttribute(QStringLiteral("ColorR"), l.color[0]);
        e.setAttribute(QStringLiteral("ColorG"), l.color[1]);
        e.setAttribute(QStringLiteral("ColorB"), l.color[2]);
        e.setAttribute(QStringLiteral("Pararel"), l.parallel);
        e.setAttribute(QStringLiteral("EndFirst"), Flag(l.endFirst));
        e.setAttribute(QStringLiteral("EndSecond"), Flag(l.endSecond));
        e.setAttribute(QStringLiteral("ShowIt"), Flag(l.showIt));
        lineList.appendChild(e);
    }
    root.appendChild(lineList);

    QDomElement functionList = document.createElement(QStringLiteral("Functions"));
    for (const CephalometryFunction& f : definition.functions) {
        QDomElement e = document.createElement(QStringLiteral("Function"));
        e.setAttribute(QStringLiteral("ID"), f.id);
        e.setAttribute(QStringLiteral("Name"), Q(f.name));
        e.setAttribute(QStringLiteral("Sign"), Q(f.sign));
        // Task and all four arguments are written whether the task uses them or not, which meets
        // the demands of ValidateFunctionElement for any task.
        e.setAttribute(QStringLiteral("Task"), f.task);
        e.setAttribute(QStringLiteral("Exp"), Number(f.expected));
        e.setAttribute(QStringLiteral("Dev"), Number(f.deviation));
        e.setAttribute(QStringLiteral("ARG1"), f.arg1);
        e.setAttribute(QStringLiteral("ARG2"), f.arg2);
        e.setAttribute(QStringLiteral("ARG3"), f.arg3);
        e.setAttribute(QStringLiteral("ARG4"), f.arg4);
        e.setAttribute(QStringLiteral("Angle"), Flag(f.angle));
        functionList.appendChild(e);
    }
    root.appendChild(functionList);

    QFile file(fileName);
    // The document is complete before the file is opened, because opening with Truncate empties an
    // existing file at once.
    if (fileName.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream stream(&file);
    // Set before the first output, so that the bytes agree with the encoding named in the
    // declaration and names with non-Latin letters can be read back.
    stream.setCodec("UTF-8");
    stream << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    document.save(stream, 1);
    // Pushes the buffered text to the file first, so that a failed write, such as on a full disk,
    // shows in the error state returned below.
    stream.flush();
    return file.error() == QFile::NoError;
}

} // namespace Cephalometry
} // namespace Vreo
