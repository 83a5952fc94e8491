/*
 * Searches, counts and closes the open dialogs, all from the one list m_dialogs.
 */
#include "core/dialogs/open_dialogs.h"

#include "core/dialogs/dialog.h"

#include <algorithm>

Ref<Dialog> OpenDialogs::GetDialog(DialogTypes type) const {
    const std::vector<Ref<Dialog>> found = GetDialogs(type);
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Dialog>> OpenDialogs::GetDialogs(DialogTypes type) const {
    std::vector<Ref<Dialog>> found = m_dialogs;
    std::erase_if(found, [type](Ref<Dialog> dialog) { return dialog->Type() != type; });
    return found;
}

int OpenDialogs::GetDialogsCount(const std::vector<DialogTypes>& skipTypes) const {
    return static_cast<int>(std::ranges::count_if(
        m_dialogs, [&](Ref<Dialog> dialog) { return std::ranges::count(skipTypes, dialog->Type()) == 0; }));
}

bool OpenDialogs::IsUpperDialog(Ref<Dialog> dialog) const {
    // With several dialogs open, the last one added is the upper one; with none, the answer is
    // false.
    return m_dialogs.size() == 1 || (!m_dialogs.empty() && m_dialogs.back() == dialog);
}

void OpenDialogs::CloseAllDialogs() {
    // Looping over a copy keeps the iteration valid if a hide changes m_dialogs. The dialogs leave
    // the list as their slides end, so it is not yet empty on return.
    for (const Ref<Dialog>& dialog : std::vector(m_dialogs)) {
        dialog->HideDialog();
    }
}
