#pragma once

class QWidget;

// The list of every combo box under `raiz` opens as wide as its widest item as
// drawn, the mark beside the current item included, so that no item is cut
// ("Empregad…"). Applies to the combo boxes there when it is called; calling it
// again leaves those it already reached as they are.
void MostraListasInteiras(QWidget* raiz);
