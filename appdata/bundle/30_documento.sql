-- Page and element templates of the DPS. Each page row starts a new sheet; its elements flow
-- from the top. Measures are points on an A4 sheet (595 x 842). Conventions used throughout:
--   heading      type 0 at top 60 (distance of the text's top from the top edge), Arial Bold 14
--   rule         type 1 at top 82, under the heading
--   paragraph    type 9, 495 wide from the left margin 50: wrapped, starts on the current line;
--                used only near the top of a page, where it cannot run past the bottom
--   lines        type 10: lines broken by hand ("\n"), each checked against the bottom margin
--   questions    type 6 (chosen answers) and 5 (all answers with boxes), type 4 for tables
-- Elements printing a question (types 4, 5, 6) require it answered (DOMANDA_SELEZIONATA 1).
-- "\n" stands for a line break and is replaced at the end of the file.

INSERT INTO pdf_pagine (ID_PAGINA_PDF, ordine, dipende_da_domanda, dipende_da_risposta, domanda_selezionata,
                        risposta_selezionata) VALUES
 (1, 10, 0, 0, 0, 0),        -- title page
 (2, 20, 0, 0, 0, 0),        -- index
 (3, 30, 0, 0, 0, 0),        -- 1 introduction and the office
 (4, 40, 0, 0, 0, 0),        -- 2 processing operations
 (5, 50, 0, 0, 0, 0),        -- 3 tasks and responsibilities
 (6, 60, 0, 0, 0, 0),        -- 4 risk analysis
 (7, 65, 17, 1703, 1, 1),    -- 4 action plan, only when the risk is high
 (8, 70, 0, 0, 0, 0),        -- 5 protection of rooms and data
 (9, 75, 20, 2003, 1, 0),    -- 5 paper archives, unless computers only
 (10, 80, 20, 2001, 1, 0),   -- 5 computers, unless paper only
 (11, 85, 20, 2001, 1, 0),   -- 5 credentials and protection of computers, unless paper only
 (12, 90, 20, 2001, 1, 0),   -- 6 backup and restore
 (19, 92, 39, 2001, 1, 0),   -- 6 register of restore tests, when planned and not on paper only
 (13, 93, 20, 2001, 1, 1),   -- 6 the same chapter for an office on paper only
 (14, 100, 0, 0, 0, 0),      -- 7 training
 (15, 110, 45, 4501, 1, 1),  -- 8 outside firms
 (16, 111, 45, 4501, 1, 0),  -- 8 the same chapter when nothing is entrusted
 (17, 120, 0, 0, 0, 0),      -- 9 health data
 (18, 130, 0, 0, 0, 0);      -- 10 updating, declarations and signature

INSERT INTO pdf_dati (id_pagina_pdf, ordine, Tipo, testo, nome_font, dim_font, Centrato, nome_font2, dim_font2,
                      "top", "left", Width, Height, DIPENDE_DA_DOMANDA, DIPENDE_DA_RISPOSTA, DOMANDA_SELEZIONATA,
                      RISPOSTA_SELEZIONATA) VALUES
-- Title page
 (1, 10, 12, 'logo_dps.png', NULL, 0, 0, NULL, 0, -780, 207, 0, 0, 0, 0, 0, 0),
 (1, 20, 0, 'DOCUMENTO PROGRAMMATICO SULLA SICUREZZA', 'Arial Bold', 20, 1, NULL, 0, 180, 50, 495, 0, 0, 0, 0, 0),
 (1, 30, 0, 'per la protezione dei dati personali', 'Arial', 14, 1, NULL, 0, 240, 50, 495, 0, 0, 0, 0, 0),
 (1, 40, 1, NULL, NULL, 0, 0, NULL, 0, 272, 120, 355, 0, 0, 0, 0, 0),
 (1, 50, 2, '{RISPOSTA}', 'Arial Bold', 18, 1, NULL, 0, 310, 50, 495, 0, 0, 101, 0, 1),
 (1, 60, 2, '{RISPOSTA}', 'Arial', 12, 1, NULL, 0, 342, 50, 495, 0, 0, 102, 0, 1),
 (1, 70, 2, '{RISPOSTA}', 'Arial', 12, 1, NULL, 0, 360, 50, 495, 0, 0, 103, 0, 1),
 (1, 80, 2, 'Tel. {RISPOSTA}', 'Arial', 12, 1, NULL, 0, 378, 50, 495, 0, 0, 104, 0, 1),
 (1, 90, 2, 'Titolare del trattamento: {RISPOSTA}', 'Arial', 12, 1, NULL, 0, 430, 50, 495, 0, 0, 301, 0, 1),
 (1, 100, 0, 'redatto ai sensi dell''articolo 34 e del disciplinare tecnico in materia di misure minime di sicurezza (allegato B) del decreto legislativo 30 giugno 2003, n. 196',
  'Times New Roman Italic', 11, 1, NULL, 0, 500, 90, 415, 0, 0, 0, 0, 0),
 (1, 110, 2, 'Documento aggiornato al {RISPOSTA}', 'Arial Bold', 12, 1, NULL, 0, 600, 50, 495, 0, 0, 5002, 0, 1),
 (1, 120, 1, NULL, NULL, 0, 0, NULL, 0, 760, 50, 495, 0, 0, 0, 0, 0),
 (1, 130, 0, 'Documento riservato: da conservare presso lo studio ed esibire a richiesta delle autorità.',
  'Arial Italic', 9, 1, NULL, 0, 768, 50, 495, 0, 0, 0, 0, 0),

-- Index: one line per chapter; the lines of optional sections follow their pages' conditions.
 (2, 10, 0, 'Indice', 'Arial Bold', 14, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (2, 20, 1, NULL, NULL, 0, 0, NULL, 0, 82, 50, 495, 0, 0, 0, 0, 0),
 (2, 30, 10, '1.  Premessa e dati dello studio', 'Times New Roman', 12, 0, NULL, 0, 0, 70, 0, 0, 0, 0, 0, 0),
 (2, 40, 10, '2.  Elenco dei trattamenti', 'Times New Roman', 12, 0, NULL, 0, 0, 70, 0, 0, 0, 0, 0, 0),
 (2, 50, 10, '3.  Distribuzione dei compiti e delle responsabilità', 'Times New Roman', 12, 0, NULL, 0, 0, 70, 0, 0, 0, 0, 0, 0),
 (2, 60, 10, '4.  Analisi dei rischi', 'Times New Roman', 12, 0, NULL, 0, 0, 70, 0, 0, 0, 0, 0, 0),
 (2, 65, 10, 'Piano degli interventi', 'Times New Roman Italic', 12, 0, NULL, 0, 0, 95, 0, 0, 17, 1703, 1, 1),
 (2, 70, 10, '5.  Disponibilità dei dati e protezione dei locali', 'Times New Roman', 12, 0, NULL, 0, 0, 70, 0, 0, 0, 0, 0, 0),
 (2, 75, 10, 'Archivi cartacei', 'Times New Roman Italic', 12, 0, NULL, 0, 0, 95, 0, 0, 20, 2003, 1, 0),
 (2, 80, 10, 'Strumenti elettronici', 'Times New Roman Italic', 12, 0, NULL, 0, 0, 95, 0, 0, 20, 2001, 1, 0),
 (2, 85, 10, 'Credenziali e protezione dei computer', 'Times New Roman Italic', 12, 0, NULL, 0, 0, 95, 0, 0, 20, 2001, 1, 0),
 (2, 90, 10, '6.  Salvataggio e ripristino dei dati', 'Times New Roman', 12, 0, NULL, 0, 0, 70, 0, 0, 0, 0, 0, 0),
 (2, 100, 10, '7.  Formazione degli incaricati', 'Times New Roman', 12, 0, NULL, 0, 0, 70, 0, 0, 0, 0, 0, 0),
 (2, 110, 10, '8.  Trattamenti affidati all''esterno', 'Times New Roman', 12, 0, NULL, 0, 0, 70, 0, 0, 0, 0, 0, 0),
 (2, 120, 10, '9.  Cifratura e separazione dei dati sanitari', 'Times New Roman', 12, 0, NULL, 0, 0, 70, 0, 0, 0, 0, 0, 0),
 (2, 130, 10, '10. Aggiornamento, dichiarazioni e firma', 'Times New Roman', 12, 0, NULL, 0, 0, 70, 0, 0, 0, 0, 0, 0),

-- 1 Introduction and the office
 (3, 10, 0, '1. Premessa e dati dello studio', 'Arial Bold', 14, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (3, 20, 1, NULL, NULL, 0, 0, NULL, 0, 82, 50, 495, 0, 0, 0, 0, 0),
 (3, 30, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (3, 40, 9, 'Questo documento programmatico sulla sicurezza (DPS) descrive come lo studio protegge i dati personali che tratta, e in particolare i dati sulla salute dei pazienti. È redatto dal titolare del trattamento ai sensi dell''articolo 34 del decreto legislativo 30 giugno 2003, n. 196 (Codice in materia di protezione dei dati personali) e del disciplinare tecnico in materia di misure minime di sicurezza allegato al Codice, che ne stabilisce i contenuti.',
  'Times New Roman', 11, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (3, 50, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (3, 60, 9, 'Il documento riporta l''elenco dei trattamenti, la distribuzione dei compiti e delle responsabilità, l''analisi dei rischi, le misure per l''integrità e la disponibilità dei dati e per la protezione delle aree e dei locali, i criteri per il salvataggio e il ripristino dei dati, la formazione degli incaricati, i trattamenti affidati all''esterno e i criteri per la cifratura o la separazione dei dati sanitari. È conservato presso lo studio e aggiornato entro il 31 marzo di ogni anno.',
  'Times New Roman', 11, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (3, 70, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 1, 0, 1, 0),
 (3, 80, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 2, 0, 1, 0),
 (3, 90, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 3, 0, 1, 0),
 (3, 100, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 4, 0, 1, 0),

-- 2 Processing operations
 (4, 10, 0, '2. Elenco dei trattamenti', 'Arial Bold', 14, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (4, 20, 1, NULL, NULL, 0, 0, NULL, 0, 82, 50, 495, 0, 0, 0, 0, 0),
 (4, 30, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (4, 40, 9, 'Sono elencati di seguito i trattamenti di dati personali svolti nello studio, con la finalità perseguita, le categorie di dati trattati e gli strumenti impiegati. La colonna "Sanitari" indica i trattamenti che riguardano dati idonei a rivelare lo stato di salute.',
  'Times New Roman', 11, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (4, 50, 4, NULL, 'Arial Bold', 11, 0, 'Arial', 9, 0, 50, 495, 0, 9, 0, 1, 0),
 (4, 60, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 20, 0, 1, 0),
 (4, 70, 5, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 10, 0, 1, 0),

-- 3 Tasks and responsibilities
 (5, 10, 0, '3. Distribuzione dei compiti e delle responsabilità', 'Arial Bold', 14, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (5, 20, 1, NULL, NULL, 0, 0, NULL, 0, 82, 50, 495, 0, 0, 0, 0, 0),
 (5, 30, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (5, 40, 9, 'Il titolare del trattamento decide le finalità e le modalità dei trattamenti e risponde dell''adozione delle misure di sicurezza. Chi tratta dati per conto dello studio opera come incaricato, sulla base di una designazione scritta che individua l''ambito del trattamento consentito, e segue le istruzioni ricevute dal titolare.',
  'Times New Roman', 11, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (5, 50, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 6, 0, 1, 0),
 (5, 60, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 7, 0, 1, 0),
 -- A holder working alone: the list of staff was skipped.
 (5, 70, 10, 'Nello studio opera soltanto il titolare, che svolge personalmente tutti i trattamenti\ndescritti in questo documento.',
  'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 11, 0, 0, 0),
 (5, 80, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 5, 0, 1, 0),
 (5, 90, 10, 'Le persone incaricate del trattamento sono indicate nella tabella seguente.',
  'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 11, 0, 1, 0),
 (5, 100, 4, NULL, 'Arial Bold', 11, 0, 'Arial', 9, 0, 50, 495, 0, 11, 0, 1, 0),
 (5, 110, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 12, 0, 1, 0),
 (5, 120, 5, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 13, 0, 1, 0),

-- 4 Risk analysis
 (6, 10, 0, '4. Analisi dei rischi', 'Arial Bold', 14, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (6, 20, 1, NULL, NULL, 0, 0, NULL, 0, 82, 50, 495, 0, 0, 0, 0, 0),
 (6, 30, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (6, 40, 9, 'L''analisi considera gli eventi che possono compromettere la riservatezza, l''integrità e la disponibilità dei dati: i comportamenti delle persone, gli eventi che riguardano gli strumenti e quelli che riguardano i locali. Per ogni gruppo sono contrassegnati i rischi ritenuti presenti nello studio; le misure che li contrastano sono descritte nei capitoli seguenti.',
  'Times New Roman', 11, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (6, 50, 5, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 14, 0, 1, 0),
 (6, 60, 5, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 15, 0, 1, 0),
 (6, 70, 5, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 16, 0, 1, 0),
 (6, 80, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 17, 0, 1, 0),

-- 4 Action plan for a high risk
 (7, 10, 0, 'Piano degli interventi', 'Arial Bold', 14, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (7, 20, 1, NULL, NULL, 0, 0, NULL, 0, 82, 50, 495, 0, 0, 0, 0, 0),
 (7, 30, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (7, 40, 9, 'Il rischio complessivo per i dati è stato valutato alto. Il titolare si impegna a rivedere entro novanta giorni le misure descritte nei capitoli seguenti, dando la precedenza a quelle per le quali questo documento riporta un impegno, e ad aggiornare di conseguenza il documento.',
  'Times New Roman', 11, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (7, 50, 2, 'Note sulla valutazione del rischio: {RISPOSTA}', 'Times New Roman Italic', 11, 0, NULL, 0, 180, 50, 495, 0, 0, 1704, 0, 1),

-- 5 Protection of rooms and data
 (8, 10, 0, '5. Disponibilità dei dati e protezione dei locali', 'Arial Bold', 14, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (8, 20, 1, NULL, NULL, 0, 0, NULL, 0, 82, 50, 495, 0, 0, 0, 0, 0),
 (8, 30, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (8, 40, 9, 'Le misure che seguono garantiscono l''integrità dei dati, li proteggono dalla distruzione, dalla perdita e dall''accesso non autorizzato, e fanno sì che siano disponibili quando servono alla cura dei pazienti.',
  'Times New Roman', 11, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (8, 50, 5, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 18, 0, 1, 0),
 (8, 60, 5, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 19, 0, 1, 0),
 (8, 70, 5, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 42, 0, 1, 0),

-- 5 Paper archives
 (9, 10, 0, 'Archivi cartacei', 'Arial Bold', 14, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (9, 20, 1, NULL, NULL, 0, 0, NULL, 0, 82, 50, 495, 0, 0, 0, 0, 0),
 (9, 30, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (9, 40, 9, 'Le cartelle cliniche e gli altri documenti cartacei con dati personali sono custoditi in modo che vi accedano soltanto le persone autorizzate, anche fuori dall''orario di lavoro.',
  'Times New Roman', 11, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (9, 50, 5, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 40, 0, 1, 0),
 (9, 60, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 41, 0, 1, 0),

-- 5 Computers
 (10, 10, 0, 'Strumenti elettronici', 'Arial Bold', 14, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (10, 20, 1, NULL, NULL, 0, 0, NULL, 0, 82, 50, 495, 0, 0, 0, 0, 0),
 (10, 30, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (10, 40, 9, 'Sono elencati di seguito i computer usati per trattare dati personali, con il locale in cui si trovano e chi li usa; seguono i collegamenti in rete e la protezione dagli accessi esterni.',
  'Times New Roman', 11, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (10, 50, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 21, 0, 1, 0),
 (10, 60, 4, NULL, 'Arial Bold', 11, 0, 'Arial', 9, 0, 50, 495, 0, 22, 0, 1, 0),
 (10, 70, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 23, 0, 1, 0),
 (10, 80, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 24, 0, 1, 0),

-- 5 Credentials and protection of computers
 (11, 10, 0, 'Credenziali e protezione dei computer', 'Arial Bold', 14, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (11, 20, 1, NULL, NULL, 0, 0, NULL, 0, 82, 50, 495, 0, 0, 0, 0, 0),
 (11, 30, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (11, 40, 9, 'L''accesso ai dati con i computer è consentito soltanto agli incaricati dotati di credenziali di autenticazione. I computer sono protetti dai programmi dannosi e aggiornati con regolarità; i supporti rimovibili sono custoditi e, quando non servono più, cancellati o distrutti.',
  'Times New Roman', 11, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (11, 50, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 25, 0, 1, 0),
 (11, 60, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 26, 0, 1, 0),
 (11, 70, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 27, 0, 1, 0),
 (11, 80, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 28, 0, 1, 0),
 (11, 90, 5, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 29, 0, 1, 0),
 (11, 100, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 30, 0, 1, 0),
 (11, 110, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 31, 0, 1, 0),
 (11, 120, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 32, 0, 1, 0),
 (11, 130, 5, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 33, 0, 1, 0),

-- 6 Backup and restore
 (12, 10, 0, '6. Salvataggio e ripristino dei dati', 'Arial Bold', 14, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (12, 20, 1, NULL, NULL, 0, 0, NULL, 0, 82, 50, 495, 0, 0, 0, 0, 0),
 (12, 30, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (12, 40, 9, 'I dati trattati con i computer sono salvati periodicamente su supporti separati, così da poterli ripristinare, se i dati o gli strumenti sono danneggiati, in tempi compatibili con i diritti dei pazienti e comunque non superiori a sette giorni.',
  'Times New Roman', 11, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (12, 50, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 34, 0, 1, 0),
 (12, 60, 5, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 35, 0, 1, 0),
 (12, 70, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 36, 0, 1, 0),
 (12, 80, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 37, 0, 1, 0),
 (12, 90, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 38, 0, 1, 0),

-- 6 Register of restore tests, on a sheet of its own so that the table starts at the top
 (19, 10, 0, 'Prove di ripristino', 'Arial Bold', 14, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (19, 20, 1, NULL, NULL, 0, 0, NULL, 0, 82, 50, 495, 0, 0, 0, 0, 0),
 (19, 30, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (19, 40, 9, 'Le prove di ripristino previste nell''anno sono registrate nella tabella seguente; la data e l''esito di ogni prova si annotano, anche a mano, quando la prova è eseguita.',
  'Times New Roman', 11, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (19, 50, 4, NULL, 'Arial Bold', 11, 0, 'Arial', 9, 0, 50, 495, 0, 39, 0, 1, 0),

-- 6 Backup and restore for an office on paper only
 (13, 10, 0, '6. Salvataggio e ripristino dei dati', 'Arial Bold', 14, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (13, 20, 1, NULL, NULL, 0, 0, NULL, 0, 82, 50, 495, 0, 0, 0, 0, 0),
 (13, 30, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (13, 40, 9, 'Nello studio i dati personali sono trattati soltanto su carta: non ci sono dati su computer da salvare. La custodia degli archivi cartacei e la loro protezione da incendio e allagamento sono descritte nel capitolo 5.',
  'Times New Roman', 11, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),

-- 7 Training
 (14, 10, 0, '7. Formazione degli incaricati', 'Arial Bold', 14, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (14, 20, 1, NULL, NULL, 0, 0, NULL, 0, 82, 50, 495, 0, 0, 0, 0, 0),
 (14, 30, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (14, 40, 9, 'La formazione rende gli incaricati consapevoli dei rischi che riguardano i dati, delle misure per prevenirli, delle responsabilità che ne derivano e del modo di aggiornarsi sulle misure adottate dal titolare.',
  'Times New Roman', 11, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (14, 50, 5, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 43, 0, 1, 0),
 (14, 60, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 44, 0, 1, 0),

-- 8 Outside firms
 (15, 10, 0, '8. Trattamenti affidati all''esterno', 'Arial Bold', 14, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (15, 20, 1, NULL, NULL, 0, 0, NULL, 0, 82, 50, 495, 0, 0, 0, 0, 0),
 (15, 30, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (15, 40, 9, 'Lo studio affida trattamenti soltanto a soggetti che danno garanzie sul rispetto delle misure di sicurezza; li nomina, quando occorre, responsabili del trattamento e ottiene da loro l''impegno scritto ad adottare le misure minime.',
  'Times New Roman', 11, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (15, 50, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 45, 0, 1, 0),
 (15, 60, 4, NULL, 'Arial Bold', 11, 0, 'Arial', 9, 0, 50, 495, 0, 46, 0, 1, 0),

-- 8 Nothing entrusted
 (16, 10, 0, '8. Trattamenti affidati all''esterno', 'Arial Bold', 14, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (16, 20, 1, NULL, NULL, 0, 0, NULL, 0, 82, 50, 495, 0, 0, 0, 0, 0),
 (16, 30, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (16, 40, 9, 'Alla data di questo documento lo studio non affida a soggetti esterni trattamenti di dati personali. Se ne affiderà, il documento sarà aggiornato con i soggetti e le garanzie ottenute.',
  'Times New Roman', 11, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),

-- 9 Health data
 (17, 10, 0, '9. Cifratura e separazione dei dati sanitari', 'Arial Bold', 14, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (17, 20, 1, NULL, NULL, 0, 0, NULL, 0, 82, 50, 495, 0, 0, 0, 0, 0),
 (17, 30, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (17, 40, 9, 'I dati idonei a rivelare lo stato di salute sono tenuti separati dagli altri dati personali, oppure protetti con la cifratura o con codici identificativi, così che chi non è autorizzato non possa ricondurli ai pazienti.',
  'Times New Roman', 11, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (17, 50, 5, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 47, 0, 1, 0),
 (17, 60, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 48, 0, 1, 0),
 (17, 70, 5, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 49, 0, 1, 0),

-- 10 Updating, declarations and signature
 (18, 10, 0, '10. Aggiornamento, dichiarazioni e firma', 'Arial Bold', 14, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (18, 20, 1, NULL, NULL, 0, 0, NULL, 0, 82, 50, 495, 0, 0, 0, 0, 0),
 (18, 30, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (18, 40, 9, 'Il titolare conserva il documento presso lo studio e lo aggiorna entro il 31 marzo di ogni anno e comunque quando cambiano i trattamenti, gli strumenti o le persone incaricate. Le dichiarazioni riportate nei capitoli precedenti indicano gli impegni assunti per completare le misure di sicurezza.',
  'Times New Roman', 11, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (18, 50, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 51, 0, 1, 0),
 (18, 60, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 52, 0, 1, 0),
 -- Place and date on one line: back to the margin, a line feed, then inline texts and answers.
 (18, 70, 10, '', 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (18, 80, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (18, 90, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (18, 95, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (18, 100, 7, 'Luogo:', 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (18, 110, 3, NULL, 'Times New Roman Bold', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 5001, 0, 1),
 (18, 120, 7, '     Data:', 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (18, 130, 3, NULL, 'Times New Roman Bold', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 5002, 0, 1),
 -- Signature block on the right, the stamp frame on the left below it.
 (18, 140, 10, 'Il titolare del trattamento', 'Times New Roman', 11, 0, NULL, 0, 0, 330, 0, 0, 0, 0, 0, 0),
 (18, 150, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 330, 0, 0, 0, 0, 0, 0),
 (18, 160, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 330, 0, 0, 0, 0, 0, 0),
 (18, 170, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 330, 0, 0, 0, 0, 0, 0),
 (18, 180, 1, NULL, NULL, 0, 0, NULL, 0, -2, 330, 215, 0, 0, 0, 0, 0),
 (18, 190, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 330, 0, 0, 0, 0, 0, 0),
 (18, 200, 3, NULL, 'Times New Roman Italic', 10, 0, NULL, 0, 0, 330, 0, 0, 0, 301, 0, 1),
 (18, 210, 11, 'riquadro_timbro.png', NULL, 0, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (18, 220, 0, 'Fine del documento', 'Arial Italic', 8, 1, NULL, 0, 800, 50, 495, 0, 0, 0, 0, 0);

-- "\n" in the stored texts becomes a real line break.
UPDATE pdf_dati SET testo = replace(testo, '\n', char(13, 10));
