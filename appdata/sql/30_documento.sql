-- Page and element templates of the DPS for the small questionnaire. Measures are points on an
-- A4 sheet (595 x 842); a positive top is the distance of a box's top edge from the top of the sheet.
-- "\n" stands for a line break and is replaced at the end of the file.

INSERT INTO pdf_pagine (ID_PAGINA_PDF, ordine, dipende_da_domanda, dipende_da_risposta, domanda_selezionata,
                        risposta_selezionata) VALUES
 (1, 10, 0, 0, 0, 0),      -- title page
 (2, 20, 0, 0, 0, 0),      -- 1 the office
 (3, 30, 0, 0, 0, 0),      -- 2 tools
 (4, 40, 0, 0, 0, 0),      -- 3 backups
 (5, 45, 5, 503, 1, 1),    -- 3 the plan when no backups are made
 (6, 50, 0, 0, 0, 0);      -- notes, declarations and signature

-- The tools as a table: one column per tool, ticked when chosen.
UPDATE DOMANDE SET SELEZIONE_X_PDF =
  'SELECT A.RISPOSTA_SELEZIONATA, B.RISPOSTA_SELEZIONATA, C.RISPOSTA_SELEZIONATA FROM RISPOSTE A, RISPOSTE B, RISPOSTE C WHERE A.RISPOSTA_ID = 301 AND B.RISPOSTA_ID = 302 AND C.RISPOSTA_ID = 303'
 WHERE DOMANDA_ID = 3;
UPDATE RISPOSTE SET WIDHT_PDF = 165 WHERE DOMANDA_ID = 3;
UPDATE RISPOSTE SET TESTO_RISPOSTE_PDF = 'Altro: {RISPOSTA}' WHERE RISPOSTA_ID = 204;
UPDATE RISPOSTE SET TESTO_RISPOSTE_PDF = 'Altri supporti: {RISPOSTA}' WHERE RISPOSTA_ID = 603;

INSERT INTO pdf_dati (id_pagina_pdf, ordine, Tipo, testo, nome_font, dim_font, Centrato, nome_font2, dim_font2,
                      "top", "left", Width, Height, DIPENDE_DA_DOMANDA, DIPENDE_DA_RISPOSTA, DOMANDA_SELEZIONATA,
                      RISPOSTA_SELEZIONATA) VALUES
-- Title page
 (1, 10, 12, 'logo_dps.png', NULL, 0, 0, NULL, 0, -780, 207, 0, 0, 0, 0, 0, 0),
 (1, 20, 0, 'DOCUMENTO PROGRAMMATICO SULLA SICUREZZA', 'Arial Bold', 17, 1, NULL, 0, 200, 50, 495, 0, 0, 0, 0, 0),
 (1, 30, 0, 'per la protezione dei dati personali', 'Arial', 14, 1, NULL, 0, 232, 50, 495, 0, 0, 0, 0, 0),
 (1, 40, 1, NULL, NULL, 0, 0, NULL, 0, 262, 120, 355, 0, 0, 0, 0, 0),
 (1, 50, 2, '{RISPOSTA}', 'Arial Bold', 18, 1, NULL, 0, 310, 50, 495, 0, 0, 101, 0, 1),
 (1, 60, 2, '{RISPOSTA}', 'Arial', 12, 1, NULL, 0, 342, 50, 495, 0, 0, 102, 0, 1),
 (1, 70, 2, 'Documento redatto il {RISPOSTA}', 'Arial', 12, 1, NULL, 0, 600, 50, 495, 0, 0, 103, 0, 1),
 (1, 80, 1, NULL, NULL, 0, 0, NULL, 0, 760, 50, 495, 0, 0, 0, 0, 0),
 (1, 90, 0, 'Documento riservato: da conservare presso lo studio ed esibire a richiesta delle autorità.',
  'Arial Italic', 9, 1, NULL, 0, 768, 50, 495, 0, 0, 0, 0, 0),

-- 1 The office
 (2, 10, 0, '1. Lo studio', 'Arial Bold', 14, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (2, 20, 1, NULL, NULL, 0, 0, NULL, 0, 82, 50, 495, 0, 0, 0, 0, 0),
 (2, 30, 0, 'Il presente documento descrive le misure adottate dallo studio per proteggere i dati personali dei pazienti, come risultano dal questionario compilato dal titolare.',
  'Times New Roman', 11, 0, NULL, 0, 95, 50, 495, 0, 0, 0, 0, 0),
 (2, 40, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (2, 50, 6, NULL, 'Arial Bold', 12, 0, 'Times New Roman', 11, 0, 50, 0, 0, 1, 0, 1, 0),
 (2, 60, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (2, 70, 6, NULL, 'Arial Bold', 12, 0, 'Times New Roman', 11, 0, 50, 0, 0, 2, 0, 1, 0),
 (2, 90, 10, 'Numero di persone che lavorano nello studio:', 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 104, 0, 1),
 (2, 100, 3, NULL, 'Times New Roman Bold', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 104, 0, 1),

-- 2 Tools
 (3, 10, 0, '2. Strumenti di trattamento', 'Arial Bold', 14, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (3, 20, 1, NULL, NULL, 0, 0, NULL, 0, 82, 50, 495, 0, 0, 0, 0, 0),
 (3, 30, 5, NULL, 'Arial Bold', 12, 0, 'Times New Roman', 11, 0, 50, 0, 0, 3, 0, 1, 0),
 (3, 40, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (3, 50, 4, NULL, 'Arial Bold', 12, 0, 'Arial', 10, 0, 50, 0, 0, 3, 0, 1, 0),
 (3, 60, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (3, 70, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (3, 80, 6, NULL, 'Arial Bold', 12, 0, 'Times New Roman', 11, 0, 50, 0, 0, 4, 0, 1, 0),
 (3, 90, 10, 'Nello studio non si usano computer: i dati sono trattati senza strumenti elettronici.',
  'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 4, 0, 0, 0),

-- 3 Backups
 (4, 10, 0, '3. Copie di sicurezza', 'Arial Bold', 14, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (4, 20, 1, NULL, NULL, 0, 0, NULL, 0, 82, 50, 495, 0, 0, 0, 0, 0),
 (4, 30, 5, NULL, 'Arial Bold', 12, 0, 'Times New Roman', 11, 0, 50, 0, 0, 5, 0, 1, 0),
 (4, 40, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (4, 50, 6, NULL, 'Arial Bold', 12, 0, 'Times New Roman', 11, 0, 50, 0, 0, 6, 0, 1, 0),

-- 3 The plan when no backups are made
 (5, 10, 0, 'Piano di adeguamento', 'Arial Bold', 14, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (5, 20, 1, NULL, NULL, 0, 0, NULL, 0, 82, 50, 495, 0, 0, 0, 0, 0),
 (5, 30, 10, 'Entro trenta giorni il titolare:\n- sceglie un supporto per le copie di sicurezza;\n- fa la prima copia completa dei dati;\n- stabilisce chi fa le copie ogni settimana e dove sono conservate.',
  'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),

-- Notes, declarations and signature
 (6, 10, 0, '4. Note e firma', 'Arial Bold', 14, 0, NULL, 0, 60, 50, 495, 0, 0, 0, 0, 0),
 (6, 20, 1, NULL, NULL, 0, 0, NULL, 0, 82, 50, 495, 0, 0, 0, 0, 0),
 (6, 30, 6, NULL, 'Arial Bold', 12, 0, 'Times New Roman', 11, 0, 50, 0, 0, 7, 0, 1, 0),
 (6, 40, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (6, 50, 10, 'Il titolare dichiara che le informazioni riportate nel presente documento corrispondono\nalle misure effettivamente adottate nello studio e si impegna ad aggiornarle entro il\n31 marzo di ogni anno.',
  'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (6, 60, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (6, 70, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (6, 80, 10, 'Luogo e data', 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (6, 90, 2, '{RISPOSTA}', 'Times New Roman', 11, 0, NULL, 0, 0, 50, 200, 20, 0, 103, 0, 1),
 (6, 100, 10, 'Il titolare del trattamento', 'Times New Roman', 11, 0, NULL, 0, 0, 330, 0, 0, 0, 0, 0, 0),
 (6, 105, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (6, 106, 8, NULL, 'Times New Roman', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (6, 110, 1, NULL, NULL, 0, 0, NULL, 0, -2, 330, 215, 0, 0, 0, 0, 0),
 (6, 120, 12, 'Riquadro_Timbro.PNG', NULL, 0, 0, NULL, 0, -480, 345, 0, 0, 0, 0, 0, 0);

UPDATE pdf_dati SET testo = REPLACE(testo, '\n', char(13) || char(10)) WHERE testo LIKE '%\n%';
