#pragma once
// A fixed draw order: on its first frame, the object's renderer takes `_sortingOrder`.
// `_sortingLayer` is kept but not applied.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

class setSortingOrder : public Engine::Component {
  public:
    int _sortingOrder = 0;
    int _sortingLayer = 0;

    void Start() override;

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
};
REGISTER_COMPONENT(setSortingOrder);
