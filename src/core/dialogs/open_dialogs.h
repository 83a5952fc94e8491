#pragma once

#include "core/dialogs/dialog_types.h"
#include "engine/prelude.h"

#include <vector>

class Dialog;

/// The dialogs that are open, oldest first. A dialog stays listed while it slides out or waits under another one.
///
/// The scene owns the dialogs; `GameApp` owns this list, and empties it at each scene load.
class OpenDialogs {
public:
    const std::vector<Ref<Dialog>>& Dialogs() const { return m_dialogs; }

    /// The oldest of that type, or none.
    Ref<Dialog> GetDialog(DialogTypes type) const;
    std::vector<Ref<Dialog>> GetDialogs(DialogTypes type) const;
    int GetDialogsCount(const std::vector<DialogTypes>& skipTypes = {}) const;
    /// With exactly one dialog open, true whichever is asked about.
    bool IsUpperDialog(Ref<Dialog> dialog) const;

    void AddDialog(Ref<Dialog> dialog) { m_dialogs.push_back(dialog); }
    /// Only takes it off the list.
    void RemoveDialog(Ref<Dialog> dialog) { std::erase(m_dialogs, dialog); }
    void CloseAllDialogs();
    void Clear() { m_dialogs.clear(); }

private:
    std::vector<Ref<Dialog>> m_dialogs;
};
