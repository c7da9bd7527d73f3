-- Checks run before the document is signed. Each row's QUERY returns the rows in conflict (none
-- when the answers agree); MESSAGGIO says what is wrong in plain words and may name those rows
-- with "{ELENCO}" (the first column of each, joined by ", "); DOMANDA_ID is the question where it
-- is put right (the closing page opens it); BLOCCANTE 1 keeps the final document from being made
-- while the check fails (a draft can always be made, and lists the checks on its first page).
-- The queries read the answers as stored: SCELTE holds the answers chosen on the user's path.
CREATE TABLE CONTROLLI (
  CONTROLLO_ID INTEGER PRIMARY KEY,
  QUERY        TEXT NOT NULL,
  MESSAGGIO    TEXT NOT NULL,
  DOMANDA_ID   INTEGER NOT NULL,
  BLOCCANTE    BOOLEAN NOT NULL DEFAULT 1
);

CREATE VIEW SCELTE AS
  SELECT r.RISPOSTA_ID, r.DOMANDA_ID, r.CAPTION_RISPOSTA, r.TESTO_RISPOSTA
  FROM RISPOSTE r JOIN DOMANDE d ON d.DOMANDA_ID = r.DOMANDA_ID
  WHERE r.RISPOSTA_SELEZIONATA <> 0 AND d.DOMANDA_SELEZIONATA <> 0;

INSERT INTO CONTROLLI (CONTROLLO_ID, QUERY, MESSAGGIO, DOMANDA_ID, BLOCCANTE) VALUES
-- The closing declaration is the last answer: without it the questionnaire is not complete.
 (1, 'SELECT NUMERO FROM DOMANDE WHERE Domanda_Next = -1 AND DOMANDA_SELEZIONATA = 0',
  'Il questionario non è completo: rispondere a tutte le domande fino alla dichiarazione del titolare.', 1, 1),
-- "Singolo professionista" only for an office of one professional.
 (2, 'SELECT 1 FROM SCELTE WHERE RISPOSTA_ID = 4701 AND TESTO_RISPOSTA LIKE ''%singolo professionista%''
   AND (EXISTS (SELECT 1 FROM SCELTE WHERE RISPOSTA_ID = 205)
        OR EXISTS (SELECT 1 FROM SCELTE WHERE RISPOSTA_ID = 302 AND TESTO_RISPOSTA LIKE ''Legale rappresentante%'')
        OR (EXISTS (SELECT 1 FROM DOMANDE WHERE DOMANDA_ID = 12 AND DOMANDA_SELEZIONATA <> 0)
            AND EXISTS (SELECT 1 FROM INCARICATI WHERE MANSIONE IN (''Medico'', ''Odontoiatra''))))',
  'Il motivo per cui non è designato un DPO parla di un singolo professionista, ma lo studio non lo è (studio associato, società o più medici od odontoiatri). Indicare un motivo adatto allo studio, per esempio: "studio che tratta i dati sanitari dei propri pazienti non su larga scala (considerando 91 del Regolamento; provvedimento del Garante n. 55 del 7 marzo 2019)".', 47, 1),
-- "Not needed" must answer the criteria that call for an impact assessment.
 (3, 'SELECT c.NOME FROM (
     SELECT ''rischio alto o molto alto'' AS NOME, ''%rischio%'' AS PAROLA WHERE (SELECT MAX(PUNTEGGIO) FROM RISCHI) >= 7
     UNION ALL SELECT ''pazienti minori'', ''%minor%'' WHERE EXISTS (SELECT 1 FROM SCELTE WHERE RISPOSTA_ID = 1005)
     UNION ALL SELECT ''dati genetici'', ''%genetic%'' WHERE EXISTS (SELECT 1 FROM SCELTE WHERE RISPOSTA_ID = 1001)
     UNION ALL SELECT ''dati biometrici'', ''%biometric%'' WHERE EXISTS (SELECT 1 FROM SCELTE WHERE RISPOSTA_ID = 1006)
     UNION ALL SELECT ''visite a distanza'', ''%distanza%'' WHERE EXISTS (SELECT 1 FROM SCELTE WHERE RISPOSTA_ID IN (2602, 2603))
   ) c JOIN SCELTE s ON s.RISPOSTA_ID = 4601 WHERE s.TESTO_RISPOSTA NOT LIKE c.PAROLA',
  'La valutazione d''impatto è dichiarata non necessaria, ma ricorrono: {ELENCO}. Il motivo deve spiegare perché questi elementi non la richiedono (elenco del Garante dei trattamenti soggetti a valutazione d''impatto, provvedimento n. 467 dell''11 ottobre 2018); altrimenti indicare che è necessaria.', 46, 1),
-- Data leaving the EU appear in the record with their safeguard.
 (4, 'SELECT v.NOME FROM (
     SELECT TESTO_RISPOSTA AS NOME FROM SCELTE WHERE RISPOSTA_ID = 2403
     UNION ALL SELECT IFNULL(SOGGETTO, ATTIVITA) FROM RESPONSABILI
       WHERE ATTIVO <> 0 AND SEDE LIKE ''Fuori%'' AND EXISTS (SELECT 1 FROM DOMANDE WHERE DOMANDA_ID = 30 AND DOMANDA_SELEZIONATA <> 0)
   ) v WHERE NOT EXISTS (SELECT 1 FROM TRATTAMENTI WHERE ATTIVO <> 0 AND IFNULL(TRASFERIMENTI, ''Nessuno'') NOT IN (''Nessuno'', ''''))',
  'Dati dello studio sono trattati fuori dall''Unione europea ({ELENCO}), ma nel registro nessuna attività indica un trasferimento: nella colonna dei trasferimenti delle attività interessate indicare la garanzia (decisione di adeguatezza, art. 45, o clausole contrattuali tipo, art. 46).', 9, 1),
-- "Nessuno" among the processors excludes every other answer that names one.
 (5, 'SELECT CAPTION_RISPOSTA FROM SCELTE WHERE RISPOSTA_ID IN (2901, 2902, 2903, 2904, 2905, 2906, 2303, 2304, 2402, 2403, 2602)
   AND EXISTS (SELECT 1 FROM SCELTE WHERE RISPOSTA_ID = 2907) ORDER BY RISPOSTA_ID',
  'Tra i soggetti esterni è indicato "Nessuno", ma altre risposte ne indicano: {ELENCO}. Togliere "Nessuno" oppure le altre voci.', 29, 1),
-- Everyone authorised in writing, as the answer says.
 (6, 'SELECT NOMINATIVO FROM INCARICATI WHERE AUTORIZZAZIONE_SCRITTA = 0
   AND EXISTS (SELECT 1 FROM DOMANDE WHERE DOMANDA_ID = 12 AND DOMANDA_SELEZIONATA <> 0)
   AND EXISTS (SELECT 1 FROM SCELTE WHERE RISPOSTA_ID IN (1301, 1302)) ORDER BY ID',
  'Il documento direbbe che tutte le persone sono autorizzate per iscritto, ma non lo sono: {ELENCO}. Segnare l''autorizzazione scritta nell''elenco delle persone, oppure indicare che non tutte sono ancora autorizzate.', 12, 1),
-- E-prescriptions, invoicing with the Sistema Tessera Sanitaria and the health record are electronic.
 (7, 'SELECT DESCRIZIONE FROM TRATTAMENTI WHERE ATTIVO <> 0 AND CODICE IN (''PRESCRIZIONI'', ''FATTURAZIONE'', ''FSE'')
   AND EXISTS (SELECT 1 FROM SCELTE WHERE RISPOSTA_ID = 601) ORDER BY ID',
  'Lo studio dichiara di usare solo archivi cartacei, ma queste attività si svolgono per forza con il computer: {ELENCO}. Nel 2026 uno studio che lavora solo su carta è raro: indicare che si usano carta e computer, oppure togliere queste attività dal registro.', 6, 1),
-- Each edition has its own dates: a new revision asks for them again.
 (8, 'SELECT NUMERO FROM DOMANDE WHERE DOMANDA_ID = 48 AND DOMANDA_SELEZIONATA = 0',
  'Mancano la data di questa versione del documento e quella della prossima revisione.', 48, 1),
-- A company signs through its legal representative.
 (9, 'SELECT 1 FROM SCELTE WHERE RISPOSTA_ID = 302 AND TESTO_RISPOSTA LIKE ''Legale rappresentante%''
   AND NOT EXISTS (SELECT 1 FROM SCELTE WHERE RISPOSTA_ID = 305)',
  'Il titolare è una società: indicare il nome del legale rappresentante, che firma il documento per essa.', 3, 1),
-- Breaches of the last twelve months are in the register.
 (10, 'SELECT 1 FROM SCELTE WHERE RISPOSTA_ID = 4502 AND NOT EXISTS (SELECT 1 FROM VIOLAZIONI)
   AND NOT EXISTS (SELECT 1 FROM REGISTRO_VIOLAZIONI)',
  'Sono indicate violazioni nei dodici mesi precedenti, ma il registro delle violazioni è vuoto: annotarle nel registro (in questa domanda o con "Registro violazioni…" nella documentazione).', 50, 1),
-- "No breaches in the last twelve months" while the register holds one discovered in them.
 (11, 'SELECT strftime(''%d/%m/%Y'', substr(SCOPERTA, 1, 10)) FROM REGISTRO_VIOLAZIONI
   WHERE substr(SCOPERTA, 1, 10) > date(''now'', ''localtime'', ''-12 months'')
     AND EXISTS (SELECT 1 FROM SCELTE WHERE RISPOSTA_ID = 4501)
   ORDER BY SCOPERTA',
  'La risposta dice che nei dodici mesi precedenti non ci sono state violazioni, ma il registro delle violazioni ne contiene (scoperte il {ELENCO}): indicarle in questa domanda.', 45, 1);
