#pragma once

#include "applicationsettings/actionsgenerator.h"

#include <QCoreApplication>

namespace Vreo {
namespace ApplicationSettings {

// The context-menu actions of the 3D objects tab. Every action is added in the
// constructor, so the tab can fetch them by key at once.
class Objects3DTabActionsGenerator : public ActionsGenerator
{
    Q_DECLARE_TR_FUNCTIONS(Objects3DTabActionsGenerator)

public:
    explicit Objects3DTabActionsGenerator(QObject* owner);

    // The keys in the order the actions are added, with the owner's slot of each.
    struct Entry
    {
        const char* key;
        const char* slot;
    };
    static const Entry kEntries[];
    static const int kEntryCount;

protected:
    void GenerateActions() override;
};

} // namespace ApplicationSettings
} // namespace Vreo
