#pragma once
#include "core/uxdac.h"

// The product data module. Every window and calculation that touches the
// database creates its own instance (one attachment each).
class TfDAC : public TfxDAC {
    Q_OBJECT
public:
    explicit TfDAC(QObject* dono = nullptr);
    ~TfDAC() override;

    // Script holders on the connection and the update transaction. Item 0 is the
    // working item (the one a run executes); in ADScripts1 and ADScripts2 items 1
    // to 18 hold the schema script and the data script of each schema version.
    TADScript* const ADScript;
    TADScript* const ADScripts1;
    TADScript* const ADScripts2;
};
