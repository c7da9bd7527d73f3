-- Page and element templates of the DPS. Each page row starts a new sheet; its elements flow
-- from the top and continue on further sheets when they need to. Measures are points on an A4
-- sheet (595 x 842). One family, Arial, for everything; conventions used throughout:
--   chapter      type 0 at top 60, Arial Bold 16, with voce_indice (index and bookmark); a small
--                line feed and a rule on that line (type 1 at top -2) follow, so a title on two
--                lines pushes the rule down instead of running into it
--   sub-heading  type 10 in Arial Bold 12 after a 12-point line feed, kept with what follows
--   paragraph    type 9, Arial 10 justified, 495 wide from the left margin 50, after a line feed;
--                it goes on to the next sheet when it has to
--   lines        type 10, Arial 10: wrapped at the right margin, "\n" only where a line must end
--   questions    type 6 (chosen answers) and type 4 (tables): question in Arial Bold 10, answers
--                in Arial 10, cells in Arial 8
--   notes        Arial Italic 9
--   index        type 13 on page 2 lists the headings that carry voce_indice, with their pages
--   matrix       type 14 draws the risk matrix from the statements in its testo
-- Elements printing a question (types 4, 5, 6) require it answered (DOMANDA_SELEZIONATA 1); a register
-- (type 4) that must print even when its grid was left empty has a second element for the other state.
-- "\n" stands for a line break and is replaced at the end of the file.

INSERT INTO pdf_pagine (ID_PAGINA_PDF, ordine, dipende_da_domanda, dipende_da_risposta, domanda_selezionata,
                        risposta_selezionata) VALUES
 (1, 10, 0, 0, 0, 0),      -- title page
 (2, 20, 0, 0, 0, 0),      -- index
 (3, 30, 0, 0, 0, 0),      -- 1 introduction and the office
 (4, 40, 0, 0, 0, 0),      -- 2 record of processing: purposes, bases, data subjects, data
 (5, 45, 0, 0, 0, 0),      -- 2 record of processing: recipients, transfers, retention, tools
 (6, 50, 0, 0, 0, 0),      -- 3 authorised persons
 (7, 60, 0, 0, 0, 0),      -- 4 security measures
 (8, 65, 22, 0, 1, 0),     -- 4 register of restore tests, when planned
 (9, 70, 0, 0, 0, 0),      -- 5 processors
 (10, 80, 0, 0, 0, 0),     -- 6 risk assessment
 (11, 90, 0, 0, 0, 0),     -- 7 information and rights
 (12, 100, 0, 0, 0, 0),    -- 8 personal data breaches
 (13, 110, 0, 0, 0, 0),    -- 9 impact assessment and data protection officer
 (14, 120, 0, 0, 0, 0);    -- 10 review, declarations and signature

INSERT INTO pdf_dati (id_pagina_pdf, ordine, Tipo, testo, nome_font, dim_font, Centrato, nome_font2, dim_font2,
                      "top", "left", Width, Height, DIPENDE_DA_DOMANDA, DIPENDE_DA_RISPOSTA, DOMANDA_SELEZIONATA,
                      RISPOSTA_SELEZIONATA) VALUES
-- Title page: the office's data flow centred under the subtitle (type 9 with "{RISPOSTA}"),
-- so a long name pushes what follows down instead of running into it.
 (1, 10, 12, 'logo_dps.png', NULL, 0, 0, NULL, 0, -780, 207, 0, 0, 0, 0, 0, 0),
 (1, 20, 0, 'Documento sulla protezione dei dati personali', 'Arial Bold', 20, 1, NULL, 0, 175, 50, 495, 0, 0, 0, 0, 0),
 (1, 30, 0, 'Reg. (UE) 2016/679', 'Arial', 14, 1, NULL, 0, 215, 50, 495, 0, 0, 0, 0, 0),
 (1, 40, 1, NULL, NULL, 0, 0, NULL, 0, 272, 120, 355, 0, 0, 0, 0, 0),
 (1, 42, 8, NULL, 'Arial', 40, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (1, 44, 8, NULL, 'Arial', 40, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (1, 50, 9, '{RISPOSTA}', 'Arial Bold', 18, 1, NULL, 0, 0, 50, 495, 0, 0, 101, 0, 1),
 (1, 55, 8, NULL, 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (1, 60, 9, '{RISPOSTA}', 'Arial', 12, 1, NULL, 0, 0, 50, 495, 0, 0, 102, 0, 1),
 (1, 65, 8, NULL, 'Arial', 4, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (1, 70, 9, '{RISPOSTA}', 'Arial', 12, 1, NULL, 0, 0, 50, 495, 0, 0, 103, 0, 1),
 (1, 75, 8, NULL, 'Arial', 4, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (1, 80, 9, 'Tel. {RISPOSTA}', 'Arial', 12, 1, NULL, 0, 0, 50, 495, 0, 0, 104, 0, 1),
 (1, 85, 8, NULL, 'Arial', 36, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (1, 90, 9, 'Titolare del trattamento: {RISPOSTA}', 'Arial', 12, 1, NULL, 0, 0, 50, 495, 0, 0, 301, 0, 1),
 (1, 95, 8, NULL, 'Arial', 48, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (1, 100, 9, 'Registro delle attività di trattamento, misure di sicurezza e valutazione dei rischi ai sensi del Regolamento (UE) 2016/679 e del decreto legislativo 30 giugno 2003, n. 196',
  'Arial Italic', 10, 1, NULL, 0, 0, 90, 415, 0, 0, 0, 0, 0),
 (1, 105, 8, NULL, 'Arial', 48, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (1, 110, 9, 'Versione del {RISPOSTA}', 'Arial Bold', 12, 1, NULL, 0, 0, 50, 495, 0, 0, 4802, 0, 1),
 (1, 120, 1, NULL, NULL, 0, 0, NULL, 0, 760, 50, 495, 0, 0, 0, 0, 0),
 (1, 130, 0, 'Documento riservato: si conserva presso lo studio e si esibisce su richiesta dell''autorità di controllo.',
  'Arial Italic', 9, 1, NULL, 0, 768, 50, 495, 0, 0, 0, 0, 0),

-- Index
 (2, 10, 0, 'Indice', 'Arial Bold', 16, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (2, 15, 8, NULL, 'Arial', 7, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (2, 20, 1, NULL, NULL, 0, 0, NULL, 0, -2, 50, 495, 0, 0, 0, 0, 0),
 (2, 30, 8, NULL, 'Arial', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (2, 40, 13, NULL, 'Arial', 11, 0, 'Arial Italic', 10, 0, 60, 485, 0, 0, 0, 0, 0),
 (2, 120, 8, NULL, 'Arial', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (2, 130, 9, 'Riferimenti normativi: Regolamento (UE) 2016/679 (di seguito "Regolamento"); decreto legislativo 30 giugno 2003, n. 196, come modificato dal decreto legislativo 10 agosto 2018, n. 101 (di seguito "Codice"); provvedimento del Garante n. 55 del 7 marzo 2019.',
  'Arial Italic', 9, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),

-- 1 Introduction and the office
 (3, 10, 0, '1. Premessa e dati dello studio', 'Arial Bold', 16, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (3, 15, 8, NULL, 'Arial', 7, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (3, 20, 1, NULL, NULL, 0, 0, NULL, 0, -2, 50, 495, 0, 0, 0, 0, 0),
 (3, 30, 8, NULL, 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (3, 40, 9, 'Questo documento raccoglie in un solo testo le scelte con cui lo studio protegge i dati personali che tratta, e in particolare i dati relativi alla salute dei pazienti. Il Regolamento (UE) 2016/679, applicato dal 25 maggio 2018, chiede al titolare di adottare misure adeguate e di essere in grado di dimostrarlo (art. 5, par. 2, e art. 24): il documento serve a questa dimostrazione, insieme al registro delle attività di trattamento (art. 30) che ne forma il capitolo 2.',
  'Arial', 10, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (3, 50, 8, NULL, 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (3, 60, 9, 'Il vecchio documento programmatico sulla sicurezza non è più obbligatorio dal 2012 (art. 45 del decreto-legge 9 febbraio 2012, n. 5) e le misure minime dell''allegato B al Codice sono state abrogate dal decreto legislativo 10 agosto 2018, n. 101. Il nome DPS resta a indicare il documento unico delle misure dello studio, redatto secondo il Regolamento, il Codice come modificato nel 2018 e i chiarimenti del Garante per il settore sanitario (provvedimento n. 55 del 7 marzo 2019).',
  'Arial', 10, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (3, 70, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 1, 0, 1, 0),
 (3, 80, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 2, 0, 1, 0),
 (3, 90, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 3, 0, 1, 0),
 (3, 100, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 4, 0, 1, 0),
 (3, 110, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 5, 0, 1, 0),
 (3, 120, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 6, 0, 1, 0),

-- 2 Record of processing activities, in two tables of the same rows
 (4, 10, 0, '2. Registro delle attività di trattamento', 'Arial Bold', 16, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (4, 15, 8, NULL, 'Arial', 7, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (4, 20, 1, NULL, NULL, 0, 0, NULL, 0, -2, 50, 495, 0, 0, 0, 0, 0),
 (4, 30, 8, NULL, 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (4, 40, 9, 'Il registro elenca le attività di trattamento dello studio con le informazioni chieste dall''art. 30, par. 1, del Regolamento. Lo studio lo tiene anche se occupa meno di 250 persone, perché tratta dati relativi alla salute (art. 30, par. 5, e art. 9). Il titolare e i suoi recapiti sono indicati nel capitolo 1; le misure tecniche e organizzative che proteggono ogni attività sono descritte nel capitolo 4.',
  'Arial', 10, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (4, 50, 4, NULL, 'Arial Bold', 10, 0, 'Arial', 8, 0, 50, 495, 0, 8, 0, 1, 0),

 (5, 10, 0, '2. Registro delle attività di trattamento (segue)', 'Arial Bold', 16, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (5, 15, 8, NULL, 'Arial', 7, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (5, 20, 1, NULL, NULL, 0, 0, NULL, 0, -2, 50, 495, 0, 0, 0, 0, 0),
 (5, 30, 8, NULL, 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (5, 40, 9, 'Per le stesse attività sono indicati i destinatari a cui i dati sono comunicati, gli eventuali trasferimenti verso paesi fuori dall''Unione europea con la garanzia che li rende leciti (artt. 45 e 46), i tempi di conservazione e gli strumenti con cui i dati sono trattati.',
  'Arial', 10, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (5, 50, 4, NULL, 'Arial Bold', 10, 0, 'Arial', 8, 0, 50, 495, 0, 9, 0, 1, 0),
 (5, 60, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 10, 0, 1, 0),
 (5, 70, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 11, 0, 1, 0),

-- 3 Authorised persons
 (6, 10, 0, '3. Persone autorizzate al trattamento', 'Arial Bold', 16, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (6, 15, 8, NULL, 'Arial', 7, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (6, 20, 1, NULL, NULL, 0, 0, NULL, 0, -2, 50, 495, 0, 0, 0, 0, 0),
 (6, 30, 8, NULL, 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (6, 40, 9, 'Chi tratta dati sotto l''autorità del titolare lo fa soltanto su sua istruzione (art. 29 del Regolamento). Il titolare autorizza per iscritto ciascuna persona, indicando i trattamenti che può svolgere, e può affidare compiti specifici a persone designate che operano sotto la sua autorità (art. 2-quaterdecies del Codice). Istruzioni e formazione fanno parte delle misure organizzative dell''art. 32, par. 4.',
  'Arial', 10, 0, NULL, 0, 0, 50, 495, 0, 12, 0, 1, 0),
 -- A holder working alone: the list of persons was skipped.
 (6, 50, 10, 'Nello studio opera soltanto il titolare, che svolge personalmente tutti i trattamenti descritti in questo documento.',
  'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 12, 0, 0, 0),
 (6, 60, 10, 'Le persone autorizzate sono indicate nella tabella seguente.',
  'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 12, 0, 1, 0),
 (6, 70, 4, NULL, 'Arial Bold', 10, 0, 'Arial', 8, 0, 50, 495, 0, 12, 0, 1, 0),
 (6, 80, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 13, 0, 1, 0),
 (6, 90, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 14, 0, 1, 0),

-- 4 Security measures: computers (unless paper only), communications, paper and premises
 (7, 10, 0, '4. Misure di sicurezza', 'Arial Bold', 16, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (7, 15, 8, NULL, 'Arial', 7, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (7, 20, 1, NULL, NULL, 0, 0, NULL, 0, -2, 50, 495, 0, 0, 0, 0, 0),
 (7, 30, 8, NULL, 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (7, 40, 9, 'Le misure tecniche e organizzative sono scelte, come chiede l''art. 32 del Regolamento, tenendo conto della natura dei dati trattati, dei rischi valutati nel capitolo 6 e di ciò che è ragionevole per uno studio delle dimensioni di questo: riservatezza, integrità e disponibilità dei dati e dei sistemi, ripristino tempestivo dopo un incidente, verifica periodica dell''efficacia delle misure.',
  'Arial', 10, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (7, 49, 8, NULL, 'Arial', 12, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (7, 50, 10, 'Computer e programmi', 'Arial Bold', 12, 0, NULL, 0, 0, 50, 0, 0, 0, 601, 0, 0),
 (7, 60, 10, 'Nello studio i dati personali sono trattati soltanto su carta: non ci sono computer da proteggere né dati elettronici da salvare.',
  'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 601, 0, 1),
 (7, 70, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 15, 0, 1, 0),
 (7, 80, 4, NULL, 'Arial Bold', 10, 0, 'Arial', 8, 0, 50, 495, 0, 16, 0, 1, 0),
 (7, 90, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 17, 0, 1, 0),
 (7, 100, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 18, 0, 1, 0),
 (7, 110, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 19, 0, 1, 0),
 (7, 120, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 20, 0, 1, 0),
 (7, 130, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 21, 0, 1, 0),
 (7, 140, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 23, 0, 1, 0),
 (7, 150, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 24, 0, 1, 0),
 (7, 159, 8, NULL, 'Arial', 12, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (7, 160, 10, 'Comunicazioni con i pazienti', 'Arial Bold', 12, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (7, 170, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 25, 0, 1, 0),
 (7, 180, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 26, 0, 1, 0),
 (7, 189, 8, NULL, 'Arial', 12, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (7, 190, 10, 'Archivi cartacei e locali', 'Arial Bold', 12, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (7, 200, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 27, 0, 1, 0),
 (7, 210, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 28, 0, 1, 0),

-- 4 Register of restore tests, on a sheet of its own so that the table starts at the top
 (8, 10, 0, 'Registro delle prove di ripristino', 'Arial Bold', 16, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (8, 15, 8, NULL, 'Arial', 7, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (8, 20, 1, NULL, NULL, 0, 0, NULL, 0, -2, 50, 495, 0, 0, 0, 0, 0),
 (8, 30, 8, NULL, 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (8, 40, 9, 'Le prove di ripristino previste nell''anno verificano che le copie di sicurezza permettano davvero di recuperare i dati (art. 32, par. 1, lett. c) e d)). Data ed esito di ogni prova si annotano, anche a mano, quando la prova è eseguita.',
  'Arial', 10, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (8, 50, 4, NULL, 'Arial Bold', 10, 0, 'Arial', 8, 0, 50, 495, 0, 22, 0, 1, 0),

-- 5 Processors
 (9, 10, 0, '5. Responsabili del trattamento', 'Arial Bold', 16, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (9, 15, 8, NULL, 'Arial', 7, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (9, 20, 1, NULL, NULL, 0, 0, NULL, 0, -2, 50, 495, 0, 0, 0, 0, 0),
 (9, 30, 8, NULL, 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (9, 40, 9, 'Lo studio affida dati soltanto a soggetti che presentano garanzie sufficienti sulle misure tecniche e organizzative. Ciascuno è vincolato da un contratto o da un accordo scritto che ne fissa oggetto, durata, istruzioni e obblighi (art. 28, parr. 1 e 3, del Regolamento), compreso l''aiuto al titolare in caso di violazione e la restituzione o cancellazione dei dati alla fine del servizio.',
  'Arial', 10, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (9, 50, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 29, 0, 1, 0),
 (9, 60, 4, NULL, 'Arial Bold', 10, 0, 'Arial', 8, 0, 50, 495, 0, 30, 0, 1, 0),
 (9, 70, 10, 'Dove la tabella riporta NO nella colonna "Art. 28", il titolare si impegna a far firmare l''accordo prima di affidare altri dati a quel soggetto.',
  'Arial Italic', 9, 0, NULL, 0, 0, 50, 0, 0, 30, 0, 1, 0),

-- 6 Risk assessment
 (10, 10, 0, '6. Valutazione dei rischi', 'Arial Bold', 16, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (10, 15, 8, NULL, 'Arial', 7, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (10, 20, 1, NULL, NULL, 0, 0, NULL, 0, -2, 50, 495, 0, 0, 0, 0, 0),
 (10, 30, 8, NULL, 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (10, 40, 9, 'I rischi sono valutati per le persone a cui i dati si riferiscono (artt. 24 e 32 del Regolamento). Per ogni minaccia il titolare ha stimato, tenendo conto delle misure in atto, la probabilità (P) e l''impatto (I) su una scala da 1 a 4. La probabilità è 1 improbabile (non è mai successo e le misure lo rendono molto difficile), 2 poco probabile (potrebbe accadere, ma le misure lo ostacolano), 3 probabile (è già successo in studi simili o le misure sono parziali), 4 quasi certo (è atteso, o le misure mancano). L''impatto sulle persone è 1 limitato (disagi superati senza difficoltà), 2 significativo (disagi seri ma superabili), 3 grave (conseguenze serie, superabili con difficoltà), 4 gravissimo (conseguenze serie o irreversibili, per esempio una diagnosi resa nota a estranei). Il punteggio è il prodotto di probabilità e impatto, da 1 a 16, e ne deriva il livello: da 1 a 3 basso, da 4 a 6 medio, da 7 a 9 alto, da 10 a 16 molto alto. Una minaccia con impatto gravissimo ha quindi punteggio almeno 4 e non è mai a livello basso, per quanto sia improbabile. Il livello complessivo è quello della minaccia con il punteggio più alto. Le minacce che non riguardano lo studio non sono riportate.',
  'Arial', 10, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (10, 41, 8, NULL, 'Arial', 12, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (10, 42, 10, 'Matrice dei rischi', 'Arial Bold', 12, 0, NULL, 0, 0, 50, 0, 0, 39, 0, 1, 0),
 (10, 44, 10, 'Ogni minaccia valutata è indicata con il suo numero nella cella della sua probabilità e del suo impatto; il colore della cella è il livello del punteggio.',
  'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 39, 0, 1, 0),
 (10, 46, 14, 'SELECT NUMERO, PROBABILITA, IMPATTO FROM RISCHI WHERE PUNTEGGIO > 0 ORDER BY NUMERO|SELECT MINIMO, MASSIMO, ROSSO, VERDE, BLU, LIVELLO FROM LIVELLI_RISCHIO ORDER BY MINIMO|Probabilità|Impatto|SELECT substr(VALORE, 5) FROM ELENCHI WHERE ELENCO = ''PROBABILITA'' ORDER BY ID|SELECT substr(VALORE, 5) FROM ELENCHI WHERE ELENCO = ''IMPATTO'' ORDER BY ID',
  'Arial', 9, 0, 'Arial Bold', 10, 0, 50, 330, 0, 39, 0, 1, 0),
 (10, 50, 4, NULL, 'Arial Bold', 10, 0, 'Arial', 8, 0, 50, 495, 0, 39, 0, 1, 0),
 (10, 60, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 40, 0, 1, 0),
 (10, 70, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 41, 0, 1, 0),

-- 7 Information and rights
 (11, 10, 0, '7. Informativa e diritti degli interessati', 'Arial Bold', 16, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (11, 15, 8, NULL, 'Arial', 7, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (11, 20, 1, NULL, NULL, 0, 0, NULL, 0, -2, 50, 495, 0, 0, 0, 0, 0),
 (11, 30, 8, NULL, 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (11, 40, 9, 'I pazienti e, dove c''è, il personale ricevono le informazioni degli artt. 13 e 14 del Regolamento in forma chiara e facile da trovare. Per la cura non serve il consenso del paziente: il trattamento si fonda sull''art. 9, par. 2, lett. h), ed è svolto da professionisti tenuti al segreto (par. 3). Chi chiede l''accesso ai propri dati, la rettifica, la cancellazione, la limitazione, la portabilità o si oppone (artt. 15-22) riceve risposta senza ingiustificato ritardo e al più tardi entro un mese (art. 12, par. 3).',
  'Arial', 10, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (11, 50, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 42, 0, 1, 0),
 (11, 60, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 43, 0, 1, 0),

-- 8 Personal data breaches
 (12, 10, 0, '8. Violazioni dei dati personali', 'Arial Bold', 16, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (12, 15, 8, NULL, 'Arial', 7, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (12, 20, 1, NULL, NULL, 0, 0, NULL, 0, -2, 50, 495, 0, 0, 0, 0, 0),
 (12, 30, 8, NULL, 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (12, 40, 9, 'Una violazione dei dati personali è qualsiasi evento che porta alla distruzione, alla perdita, alla modifica o alla divulgazione non autorizzata dei dati, o all''accesso ai dati da parte di chi non ne ha diritto. Il titolare la notifica al Garante senza ingiustificato ritardo e, ove possibile, entro 72 ore da quando ne è venuto a conoscenza, salvo che sia improbabile un rischio per le persone (art. 33); se il rischio è elevato la comunica anche agli interessati (art. 34). Ogni violazione, anche non notificata, è annotata nel registro interno con i fatti, le conseguenze e i rimedi (art. 33, par. 5).',
  'Arial', 10, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (12, 50, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 44, 0, 1, 0),
 (12, 60, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 45, 0, 1, 0),
 -- The register itself (art. 33, par. 5), printed even when no breach has been recorded.
 (12, 69, 8, NULL, 'Arial', 12, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (12, 70, 10, 'Registro delle violazioni', 'Arial Bold', 12, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 -- A grid left empty leaves its question unanswered: the table prints either way, its one row then
 -- saying that none has been recorded.
 (12, 80, 4, NULL, 'Arial Bold', 10, 0, 'Arial', 8, 0, 50, 495, 0, 50, 0, 1, 0),
 (12, 90, 4, NULL, 'Arial Bold', 10, 0, 'Arial', 8, 0, 50, 495, 0, 50, 0, 0, 0),

-- 9 Impact assessment and data protection officer
 (13, 10, 0, '9. Valutazione d''impatto e responsabile della protezione dei dati', 'Arial Bold', 16, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (13, 15, 8, NULL, 'Arial', 7, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (13, 20, 1, NULL, NULL, 0, 0, NULL, 0, -2, 50, 495, 0, 0, 0, 0, 0),
 (13, 30, 8, NULL, 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (13, 40, 9, 'La valutazione d''impatto (art. 35 del Regolamento) è necessaria quando un trattamento può presentare un rischio elevato, per esempio per il trattamento su larga scala di dati relativi alla salute. Il responsabile della protezione dei dati va designato quando l''attività principale consiste nel trattamento su larga scala di tali dati (art. 37, par. 1, lett. c)); il Garante ha chiarito che di norma non vi è tenuto il singolo professionista sanitario (provvedimento n. 55 del 7 marzo 2019). Le decisioni dello studio e i loro motivi sono i seguenti.',
  'Arial', 10, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (13, 50, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 46, 0, 1, 0),
 (13, 60, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 47, 0, 1, 0),

-- 10 Review, declarations and signature
 (14, 10, 0, '10. Revisione, dichiarazioni e firma', 'Arial Bold', 16, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (14, 15, 8, NULL, 'Arial', 7, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (14, 20, 1, NULL, NULL, 0, 0, NULL, 0, -2, 50, 495, 0, 0, 0, 0, 0),
 (14, 30, 8, NULL, 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (14, 40, 9, 'Il titolare conserva il documento presso lo studio, lo rivede almeno una volta all''anno e ogni volta che cambiano le attività, gli strumenti, le persone o i fornitori, e verifica in quell''occasione l''efficacia delle misure (art. 32, par. 1, lett. d)). Le dichiarazioni riportate nei capitoli precedenti sono impegni del titolare per completare le misure.',
  'Arial', 10, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 -- Review: place and date are printed once, beside the signature; the declaration comes before
 -- the holder's confirmation of it.
 (14, 50, 10, 'Revisione del documento:', 'Arial Bold', 10, 0, NULL, 0, 0, 50, 0, 0, 48, 0, 1, 0),
 (14, 52, 9, 'Il documento sarà rivisto entro il {RISPOSTA}.', 'Arial', 10, 0, NULL, 0, 0, 60, 485, 0, 0, 4803, 0, 1),
 (14, 54, 9, 'La revisione è affidata a {RISPOSTA}.', 'Arial', 10, 0, NULL, 0, 0, 60, 485, 0, 0, 4804, 0, 1),
 (14, 60, 10, 'Dichiarazione del titolare:', 'Arial Bold', 10, 0, NULL, 0, 0, 50, 0, 0, 49, 0, 1, 0),
 (14, 62, 9, 'Il titolare dichiara che le informazioni di questo documento sono veritiere e si impegna a rivederlo almeno una volta all''anno e ogni volta che cambiano attività, strumenti, persone o fornitori.',
  'Arial', 10, 0, NULL, 0, 0, 60, 485, 0, 0, 4901, 0, 1),
 (14, 64, 9, 'Il titolare conferma la dichiarazione.', 'Arial', 10, 0, NULL, 0, 0, 60, 485, 0, 0, 4901, 0, 1),
 -- Place and date on one line: back to the margin, a line feed, then inline texts and answers.
 (14, 70, 10, '', 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (14, 80, 8, NULL, 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (14, 90, 8, NULL, 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (14, 100, 7, 'Luogo:', 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (14, 110, 3, NULL, 'Arial Bold', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 4801, 0, 1),
 (14, 120, 7, '     Data:', 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (14, 130, 3, NULL, 'Arial Bold', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 4802, 0, 1),
 -- Signature block on the right, the stamp frame on the left below it.
 (14, 140, 10, 'Il titolare del trattamento', 'Arial', 10, 0, NULL, 0, 0, 330, 0, 0, 0, 0, 0, 0),
 (14, 150, 8, NULL, 'Arial', 10, 0, NULL, 0, 0, 330, 0, 0, 0, 0, 0, 0),
 (14, 160, 8, NULL, 'Arial', 10, 0, NULL, 0, 0, 330, 0, 0, 0, 0, 0, 0),
 (14, 170, 8, NULL, 'Arial', 10, 0, NULL, 0, 0, 330, 0, 0, 0, 0, 0, 0),
 (14, 180, 1, NULL, NULL, 0, 0, NULL, 0, -2, 330, 215, 0, 0, 0, 0, 0),
 (14, 190, 8, NULL, 'Arial', 10, 0, NULL, 0, 0, 330, 0, 0, 0, 0, 0, 0),
 (14, 200, 9, '{RISPOSTA}', 'Arial Italic', 9, 0, NULL, 0, 0, 330, 215, 0, 0, 301, 0, 1),
 (14, 204, 9, 'il legale rappresentante', 'Arial Italic', 9, 0, NULL, 0, 0, 330, 215, 0, 0, 305, 0, 1),
 (14, 205, 9, '{RISPOSTA}', 'Arial Italic', 9, 0, NULL, 0, 0, 330, 215, 0, 0, 305, 0, 1),
 (14, 210, 11, 'riquadro_timbro.png', NULL, 0, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (14, 220, 0, 'Fine del documento', 'Arial Italic', 8, 1, NULL, 0, 800, 50, 495, 0, 0, 0, 0, 0);

-- Chapters: each heading opens an index entry and a bookmark; the sub-headings of a chapter are
-- its sections and stay on the page of what follows them.
UPDATE pdf_dati SET voce_indice = testo, con_successivo = 1
  WHERE Tipo = 0 AND "top" = 60 AND id_pagina_pdf NOT IN (1, 2, 5);
UPDATE pdf_dati SET livello_indice = 2 WHERE id_pagina_pdf = 8 AND voce_indice IS NOT NULL;
UPDATE pdf_dati SET voce_indice = testo, livello_indice = 2, con_successivo = 1
  WHERE Tipo = 10 AND nome_font = 'Arial Bold';
UPDATE pdf_dati SET con_successivo = 1 WHERE id_pagina_pdf = 10 AND ordine = 44;
UPDATE pdf_dati SET voce_indice = 'Tabella dei rischi', livello_indice = 2 WHERE id_pagina_pdf = 10 AND ordine = 50;

-- "\n" in the stored texts becomes a real line break.
UPDATE pdf_dati SET testo = replace(testo, '\n', char(13, 10));
