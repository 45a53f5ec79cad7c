/*
 * Turns each notification a study sends to its observer into one line of text, so that a test can
 * compare a whole sequence of calls with an expected list. Every override hands its call name and
 * a few plain values to one private template, which builds the line and appends it to a journal
 * that the caller owns. Several observers can write into the same journal, and the lines then show
 * in which order they were called. A separate function empties the process-wide history objects,
 * whose state would otherwise pass from one test to the next.
 */
#pragma once

// A StudyObserver that writes every call, with its arguments, into a shared
// journal, tagged with the observer's name; and the history reset of the
// study tests.

#include "history/historymanager.h"
#include "history/historyupdatenotifier.h"
#include "studies/studyobserver.h"

#include <sstream>
#include <string>
#include <vector>

namespace StudyTest {

using Journal = std::vector<std::string>;

class RecordingStudyObserver : public Vreo::Studies::StudyObserver
{
public:
    RecordingStudyObserver(std::string name, Journal& journal, int textWidth = 0)
        : m_name(std::move(name)), m_journal(journal), m_textWidth(textWidth)
    {
    }

    void UpdateComponents() override { Add("UpdateComponents"); }
    void LayersChanged() override { Add("LayersChanged"); }
    void LayersRangeChanged() override { Add("LayersRangeChanged"); }
    void LayersRepaint() override { Add("LayersRepaint"); }
    void GeometryRepaint() override { Add("GeometryRepaint"); }
    void GeometryObjectsRepaint() override { Add("GeometryObjectsRepaint"); }
    void LayersSliceChanged() override { Add("LayersSliceChanged"); }
    void LayersCurrentChanged(int layer) override { Add("LayersCurrentChanged", layer); }
    void PicturesChanged() override { Add("PicturesChanged"); }
    void SetViewCamera(const Vreo::Math::Point& centre, const Vreo::Math::Point& angles, float zoom,
                       Vreo::History::HistorySet* pSet) override
    {
        // Of the centre and the angles only one coordinate each is logged, a different pair per
        // camera method: x and y in this one, y and z in the focused call, z and x in the per-view
        // call. The pointer becomes 1 or 0.
        Add("SetViewCamera", centre.x, angles.y, zoom, pSet != nullptr);
    }
    void SetFocusedViewCamera(const Vreo::Math::Point& centre, const Vreo::Math::Point& angles, float zoom,
                              Vreo::History::HistorySet* pSet) override
    {
        Add("SetFocusedViewCamera", centre.y, angles.z, zoom, pSet != nullptr);
    }
    void SetViewCameraOfView(const Vreo::Math::Point& centre, const Vreo::Math::Point& angles, float zoom, int view,
                             Vreo::History::HistorySet* pSet) override
    {
        Add("SetViewCameraOfView", centre.z, angles.x, zoom, view, pSet != nullptr);
    }
    void SetJawsVisibilityOfView(bool upper, bool lower, int view, Vreo::History::HistorySet* pSet) override
    {
        Add("SetJawsVisibilityOfView", upper, lower, view, pSet != nullptr);
    }
    void SetJawsVisibility(bool upper, bool lower, Vreo::History::HistorySet* pSet) override
    {
        Add("SetJawsVisibility", upper, lower, pSet != nullptr);
    }
    void ScaledViewRequest(int a, int b, int c) override { Add("ScaledViewRequest", a, b, c); }
    void DrawText3D(double x1, double y1, double x2, double y2, const std::list<std::wstring>& lines, int colour,
                    int fontSize, int fillColour) override
    {
        // Texts are logged by count or length only, since a wide string cannot be streamed into
        // the narrow line.
        Add("DrawText3D", x1, y1, x2, y2, lines.size(), colour, fontSize, fillColour);
    }
    void DrawTextAt(float x, float y, const std::wstring& text, int colour) override
    {
        Add("DrawTextAt", x, y, text.size(), colour);
    }
    void DrawTextAtPixel(int x, int y, const std::wstring& text, int colour) override
    {
        Add("DrawTextAtPixel", x, y, text.size(), colour);
    }
    int TextWidth(int value) override
    {
        Add("TextWidth", value);
        // The answer is the fixed width from the constructor, 0 by default, whatever value was
        // asked about.
        return m_textWidth;
    }
    void FloatingWindowsUpdate() override { Add("FloatingWindowsUpdate"); }
    void TabValueChanged(int value) override { Add("TabValueChanged", value); }
    void TabValueChanged2(int value) override { Add("TabValueChanged2", value); }
    void SelectedImplantChanged(int index) override { Add("SelectedImplantChanged", index); }

private:
    template <typename... Args>
    void Add(const char* call, Args... args)
    {
        std::ostringstream line;
        // An observer named "a" that gets LayersCurrentChanged(3) writes "a:LayersCurrentChanged
        // 3"; a call without arguments ends after its name, with no blank.
        line << m_name << ':' << call;
        ((line << ' ' << args), ...);
        m_journal.push_back(line.str());
    }

    std::string m_name;
    // Held by reference, so the journal must outlive the observer.
    Journal& m_journal;
    int m_textWidth;
};

// Every study test starts and ends with an empty history and no listener.
inline void ResetHistory()
{
    Vreo::History::HistoryManager::Instance().Clear();
    Vreo::History::HistoryManager::Instance().DiscardCurrentSet();
    // Emptied after the two history calls, so that an update queued during them would be dropped
    // too.
    Vreo::History::HistoryUpdateNotifier::Instance().ClearQueuedUpdates();
    Vreo::History::HistoryUpdateNotifier::Instance().SetListener(nullptr);
}

} // namespace StudyTest
