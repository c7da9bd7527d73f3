-- Checks on the further obligations of a medical office (questions 70-81), in the form of
-- 25_controlli.sql. None blocks the final document: each is a likely oversight the holder may
-- have reasons for, shown on the closing page and in the draft.
INSERT INTO CONTROLLI (CONTROLLO_ID, QUERY, MESSAGGIO, DOMANDA_ID, BLOCCANTE) VALUES
-- A GP or a paediatrician works with the national health service.
 (70, 'SELECT 1 FROM SCELTE WHERE RISPOSTA_ID = 7103 AND EXISTS (SELECT 1 FROM SCELTE WHERE RISPOSTA_ID IN (201, 202))',
  'Lo studio è di medicina generale o di pediatria di libera scelta, ma la cura risulta solo in libera professione: se il medico è convenzionato con il Servizio sanitario nazionale, indicarlo, perché cambia la base giuridica della cartella clinica.', 71, 0),
-- A group practice of doctors (not a company, the sole holder) usually shares records: its
-- doctors are joint controllers.
 (71, 'SELECT 1 FROM SCELTE WHERE RISPOSTA_ID = 7001 AND EXISTS (SELECT 1 FROM SCELTE WHERE RISPOSTA_ID = 205)
   AND NOT EXISTS (SELECT 1 FROM SCELTE WHERE RISPOSTA_ID = 302 AND TESTO_RISPOSTA LIKE ''Legale rappresentante%'')',
  'Lo studio è associato o un poliambulatorio, ma risulta un solo titolare: se i medici condividono cartelle o programma gestionale sono contitolari e serve un accordo scritto (art. 26).', 70, 0),
-- Minors' records count their ten years from majority.
 (72, 'SELECT 1 FROM SCELTE WHERE RISPOSTA_ID IN (202, 1005) AND NOT EXISTS (SELECT 1 FROM SCELTE WHERE RISPOSTA_ID = 7202) LIMIT 1',
  'Lo studio cura pazienti minori, ma non indica come si conservano le loro cartelle: spuntare le cartelle dei minori tra i tempi di conservazione particolari.', 72, 0),
-- Services that need consent need the consents written down.
 (73, 'SELECT CAPTION_RISPOSTA FROM SCELTE WHERE RISPOSTA_ID IN (7901, 7902, 7903)
   AND NOT EXISTS (SELECT 1 FROM SCELTE WHERE RISPOSTA_ID = 7904) ORDER BY RISPOSTA_ID',
  'Per questi servizi serve il consenso del paziente, ma non risulta che sia raccolto e annotato: {ELENCO}.', 79, 0),
-- Administrators other than the holder are designated in writing.
 (74, 'SELECT CAPTION_RISPOSTA FROM SCELTE WHERE RISPOSTA_ID IN (7301, 7302, 7303)
   AND NOT EXISTS (SELECT 1 FROM SCELTE WHERE RISPOSTA_ID = 7305) ORDER BY RISPOSTA_ID',
  'Accedono come amministratori di sistema ({ELENCO}), ma la designazione scritta individuale non risulta (provvedimento del Garante del 27 novembre 2008).', 73, 0);
