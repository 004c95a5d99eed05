/*
 * Makes the object its parent's last child whenever it is enabled.
 */
#include "content/ui/RaiseOnShow.h"

#include "engine/core/GameObject.h"

namespace game::ui {

void RaiseOnShow::OnEnable() { gameObject()->transform().SetAsLastSibling(); }

}  // namespace game::ui
