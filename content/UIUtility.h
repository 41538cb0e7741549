// Removal of the procedure start path's views once the game is ready.
#pragma once

namespace KVL::UI {

class Utility {
 public:
  // Destroys the first active splash and the first active start-up update window under the
  // UI instance root, at the end of the frame. Nothing happens when there are none.
  static void RemoveGameStartupUI();
};

}  // namespace KVL::UI
