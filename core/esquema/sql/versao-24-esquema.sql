/* The deduction for dependants the 13th salary's income tax took, stored with the
   payment that withheld it (the 13th's second instalment, the termination), so
   that the income statement shows it as it was, whatever the dependants' register
   or the rate table say later. Rows stored before keep it empty. */
ALTER TABLE DECIMO ADD VR_DEDUCAO_DEPENDENTES DOUBLE PRECISION;
ALTER TABLE RESCISAO ADD VR_DEDUCAO_DEPENDENTES_DECIMO DOUBLE PRECISION;
