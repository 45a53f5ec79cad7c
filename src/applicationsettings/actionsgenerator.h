#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

class QAction;
class QObject;

namespace Vreo {
namespace ApplicationSettings {

// Builds the context-menu actions of one widget, its owner: each action is a
// child of the owner, its triggered() goes to a slot of the owner, and the
// generator keeps it under a fixed key for the owner to fetch.
class ActionsGenerator
{
public:
    explicit ActionsGenerator(QObject* owner);
    virtual ~ActionsGenerator();

    void Generate();
    // The action stored under the key; null when there is none.
    QAction* GetAction(const QByteArray& key) const;
    int Count() const { return m_registry.size(); }

protected:
    virtual void GenerateActions() = 0;
    // slot: a slot signature as SLOT() makes it. A later action under the same
    // key takes the key; the earlier one stays a child of the owner. No action
    // (null, nothing stored) when the owner has no such slot.
    QAction* AddAction(const QByteArray& key, const QString& text, const char* slot);
    static bool OwnerHasSlot(const QObject* owner, const char* slot);

    QObject* m_owner = nullptr;

private:
    QHash<QByteArray, QAction*> m_registry;
};

} // namespace ApplicationSettings
} // namespace Vreo
