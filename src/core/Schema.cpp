#include "core/Schema.h"
namespace Schema {
void Hoofddatabase_Aanmaken(const Database&) {}
void Sjabloon_Aanmaken(const Database&) {}
void Controleer_Versie() {}
}
