#include "core/Bijwerken.h"
namespace Bijwerken {
void Database_Bijwerken() {}
void Bijwerken_BTW_Tarieven() {}
}
