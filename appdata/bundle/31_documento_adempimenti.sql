-- Where the further obligations of a medical office appear in the DPS: elements added to the
-- chapters of 30_documento.sql (between their elements, by ordine), in its conventions:
-- sub-headings type 10 Arial Bold 12 after a 12-point line feed, questions type 6.

INSERT INTO pdf_dati (id_pagina_pdf, ordine, Tipo, testo, nome_font, dim_font, Centrato, nome_font2, dim_font2,
                      "top", "left", Width, Height, DIPENDE_DA_DOMANDA, DIPENDE_DA_RISPOSTA, DOMANDA_SELEZIONATA,
                      RISPOSTA_SELEZIONATA) VALUES
-- 1 The office: joint controllers
 (3, 112, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 70, 0, 1, 0),

-- 2 The record: who answers for it (art. 30(1)(a)) before the tables; the basis of care and the
-- special retention terms after them
 (4, 42, 10, 'Titolare del trattamento: {RISPOSTA}.', 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 301, 0, 1),
 (4, 43, 10, 'Contitolari del trattamento (art. 26): {RISPOSTA}.', 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 70, 7002, 1, 1),
 (4, 44, 10, 'Contitolari del trattamento (art. 26): {RISPOSTA}.', 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 70, 7003, 1, 1),
 (4, 45, 10, 'Responsabile della protezione dei dati (art. 30, par. 1, lett. a)): {RISPOSTA}.', 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 47, 4702, 1, 1),
 (4, 60, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 71, 0, 1, 0),
 (5, 55, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 72, 0, 1, 0),

-- 4 Measures: administrators, disposal and restore time after the computers; further measures
-- and video surveillance after the premises
 (7, 151, 8, NULL, 'Arial', 12, 0, NULL, 0, 0, 50, 0, 0, 73, 0, 1, 0),
 (7, 152, 10, 'Amministratori di sistema', 'Arial Bold', 12, 0, NULL, 0, 0, 50, 0, 0, 73, 0, 1, 0),
 (7, 153, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 73, 0, 1, 0),
 (7, 154, 8, NULL, 'Arial', 12, 0, NULL, 0, 0, 50, 0, 0, 76, 0, 1, 0),
 (7, 155, 10, 'Dismissione dei supporti e tempo di ripristino', 'Arial Bold', 12, 0, NULL, 0, 0, 50, 0, 0, 76, 0, 1, 0),
 (7, 156, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 76, 0, 1, 0),
 (7, 211, 8, NULL, 'Arial', 12, 0, NULL, 0, 0, 50, 0, 0, 77, 0, 1, 0),
 (7, 212, 10, 'Altre misure fisiche e organizzative', 'Arial Bold', 12, 0, NULL, 0, 0, 50, 0, 0, 77, 0, 1, 0),
 (7, 213, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 77, 0, 1, 0),
 (7, 214, 8, NULL, 'Arial', 12, 0, NULL, 0, 0, 50, 0, 0, 74, 0, 1, 0),
 (7, 215, 10, 'Videosorveglianza', 'Arial Bold', 12, 0, NULL, 0, 0, 50, 0, 0, 74, 0, 1, 0),
 (7, 216, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 74, 0, 1, 0),
 (7, 217, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 75, 0, 1, 0),

-- 7 Information and rights: consent where it is still asked, copies, objections, minors
 (11, 61, 8, NULL, 'Arial', 12, 0, NULL, 0, 0, 50, 0, 0, 79, 0, 1, 0),
 (11, 62, 10, 'Consenso per referti online, dossier e Fascicolo Sanitario Elettronico', 'Arial Bold', 12, 0, NULL, 0, 0, 50, 0, 0, 79, 0, 1, 0),
 (11, 63, 8, NULL, 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 79, 0, 1, 0),
 (11, 64, 9, 'Per la cura il consenso non serve, ma il Garante lo chiede ancora (provvedimento n. 55 del 7 marzo 2019) per la consegna dei referti online (linee guida del 19 novembre 2009), per il dossier sanitario elettronico (linee guida del 4 giugno 2015) e per la consultazione del Fascicolo Sanitario Elettronico, che dal 2020 è invece alimentato senza consenso (decreto-legge 19 maggio 2020, n. 34; decreto ministeriale 7 settembre 2023).',
  'Arial', 10, 0, NULL, 0, 0, 50, 495, 0, 79, 0, 1, 0),
 (11, 65, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 79, 0, 1, 0),
 (11, 70, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 80, 0, 1, 0),

-- 8 Breaches: how the notification is made
 (12, 42, 8, NULL, 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (12, 43, 9, 'La notifica al Garante si presenta con la procedura telematica disponibile sul sito del Garante, che guida nella descrizione della violazione, delle sue conseguenze e delle misure adottate.',
  'Arial', 10, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),

-- 9 DPO: its contact published and communicated
 (13, 70, 6, NULL, 'Arial Bold', 10, 0, 'Arial', 10, 0, 50, 495, 0, 81, 0, 1, 0);

-- The new sub-headings are sections of their chapter, kept with what follows.
UPDATE pdf_dati SET voce_indice = testo, livello_indice = 2, con_successivo = 1
  WHERE Tipo = 10 AND nome_font = 'Arial Bold' AND voce_indice IS NULL;
