// A report Weergave for tests: records every report a window prints (the
// request and the made-up document) instead of showing the print preview.
#pragma once

#include "platform/Rapport.h"

#include <QList>

#include <memory>

class OpgenomenRapporten final : public Rapport::Weergave {
public:
    OpgenomenRapporten();
    ~OpgenomenRapporten() override;

    QList<Rapport::Verzoek> verzoeken;
    QList<std::shared_ptr<Rapport::Document>> documenten;

    void tonen(const Rapport::Verzoek& verzoek, std::shared_ptr<Rapport::Document> document,
               QWidget* eigenaar) override;
};
