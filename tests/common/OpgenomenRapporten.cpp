/*
 * Registers itself as the report view for its lifetime and appends each request and its document
 * in the order the reports come.
 */
#include "common/OpgenomenRapporten.h"

OpgenomenRapporten::OpgenomenRapporten()
{
    Rapport::Weergave_Installeren(this);
}

OpgenomenRapporten::~OpgenomenRapporten()
{
    Rapport::Weergave_Installeren(nullptr);
}

void OpgenomenRapporten::tonen(const Rapport::Verzoek& verzoek, std::shared_ptr<Rapport::Document> document,
                               QWidget*)
{
    verzoeken << verzoek;
    documenten << std::move(document);
}
