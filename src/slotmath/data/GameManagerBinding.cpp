// Binds the data facade's slots to the GameManager operations that forward to the data agent.
#include "slotmath/data/GameManager.h"

namespace Zeph::Data {

void GameManager::BindDataManager(DataManager& data) {
    (void)data;  // the data agent binding follows with the core data services
}

}  // namespace Zeph::Data
