-- A small questionnaire that exercises every answer type, a condition and a jump.
INSERT INTO DOMANDE (DOMANDA_ID, NUMERO, Sezione, Testo_Domanda, Spiegazione_Domanda, Domanda_Back, Domanda_Next,
                     Max_Risposte, Min_Risposte, DIPENDE_DA_RISPOSTA, CONDIZIONE, VALORE_CONDIZIONE, TESTO_DOMANDA_PDF)
VALUES
 (1, 1, 'Lo studio', 'Indicare i dati dello studio medico.',
  'Questi dati compaiono sulla prima pagina del documento. Il questionario è fornito da {NOME_PRODOTTO}.',
  1, 2, 0, 0, 0, 0, NULL, 'Dati dello studio'),
 (2, 2, 'Lo studio', 'Di che tipo di studio si tratta?',
  'Scegliere una sola risposta.', 1, 3, 1, 1, 0, 0, NULL, 'Tipo di studio'),
 (3, 3, 'Strumenti', 'Con quali strumenti sono trattati i dati dei pazienti?',
  'Indicare tutti gli strumenti usati, anche se solo in parte.', 2, 4, 0, 1, 0, 0, NULL, 'Strumenti di trattamento'),
 (4, 4, 'Strumenti', 'Quali programmi sono installati sui computer dello studio?',
  'La domanda compare solo se nello studio si usano computer.', 3, 5, 0, 0, 302, 0, NULL, 'Computer dello studio'),
 (5, 5, 'Copie di sicurezza', 'Con quale frequenza sono fatte le copie di sicurezza dei dati?',
  'Le misure minime chiedono almeno una copia alla settimana.', 4, 6, 1, 1, 0, 0, NULL, 'Copie di sicurezza'),
 (6, 6, 'Copie di sicurezza', 'Su quali supporti sono conservate le copie?',
  'Indicare dove si trovano i supporti.', 5, 7, 0, 1, 0, 0, NULL, 'Supporti delle copie'),
 (7, 7, 'Conclusione', 'Eventuali note da riportare nel documento.',
  'Le note sono facoltative.', 6, -1, 0, 0, 0, 0, NULL, 'Note');

INSERT INTO RISPOSTE (RISPOSTA_ID, DOMANDA_ID, TIPO, CAPTION_RISPOSTA, Prevede_Input, OBBLIGATORIA, Origine_dati,
                      RISPOSTA_HELP, RISPOSTA_WARNING, FORMATO, WIDHT_EXE, VALORE_DEFAULT, Valore_Minimo,
                      Valore_Massimo, VAI_A_DOMANDA, TESTO_RISPOSTE_PDF)
VALUES
 (101, 1, 2, 'Denominazione dello studio', 0, 1, NULL, 'Il nome con cui lo studio è conosciuto', NULL, 1, 0, NULL, NULL, NULL, 0, 'Denominazione'),
 (102, 1, 2, 'Indirizzo', 0, 0, NULL, 'Via, numero civico e comune', NULL, 1, 0, NULL, NULL, NULL, 0, 'Indirizzo'),
 (103, 1, 2, 'Data di compilazione', 0, 1, NULL, 'Nel formato GG/MM/AAAA', NULL, 4, 1500, '{DATA}', NULL, NULL, 0, 'Data'),
 (104, 1, 2, 'Persone che lavorano nello studio', 0, 1, NULL, 'Da 1 a 10', NULL, 2, 800, NULL, '1', '10', 0, 'Addetti'),
 (201, 2, 4, 'Medicina generale', 0, 0, NULL, NULL, NULL, 1, 0, NULL, NULL, NULL, 0, 'Medicina generale'),
 (202, 2, 4, 'Pediatria di libera scelta', 0, 0, NULL, NULL, NULL, 1, 0, NULL, NULL, NULL, 0, 'Pediatria'),
 (203, 2, 4, 'Odontoiatria', 0, 0, NULL, NULL, NULL, 1, 0, NULL, NULL, NULL, 0, 'Odontoiatria'),
 (204, 2, 4, 'Altro (specificare)', 1, 1, NULL, 'Descrivere brevemente l''attività', NULL, 1, 0, NULL, NULL, NULL, 0, 'Altro'),
 (301, 3, 1, 'Archivi cartacei', 0, 0, NULL, 'Cartelle, schedari, registri', NULL, 1, 0, NULL, NULL, NULL, 0, 'Archivi cartacei'),
 (302, 3, 1, 'Computer', 0, 0, NULL, 'Uno o più personal computer', NULL, 1, 0, NULL, NULL, NULL, 0, 'Computer'),
 (303, 3, 1, 'Altri strumenti', 1, 1, NULL, 'Per esempio apparecchi diagnostici', NULL, 1, 0, NULL, NULL, NULL, 0, 'Altri strumenti'),
 (401, 4, 3, 'Sistema operativo', 0, 1, 'SELECT VALORE FROM ELENCHI WHERE ELENCO = ''SO'' ORDER BY ID', NULL, NULL, 1, 2500, NULL, NULL, NULL, 0, 'Sistema operativo'),
 (402, 4, 3, 'Antivirus', 0, 0, 'SELECT VALORE FROM ELENCHI WHERE ELENCO = ''AV'' ORDER BY ID', NULL, NULL, 1, 2500, NULL, NULL, NULL, 0, 'Antivirus'),
 (403, 4, 2, 'Numero di computer', 0, 1, NULL, NULL, NULL, 2, 800, NULL, '1', '50', 0, 'Numero di computer'),
 (501, 5, 4, 'Ogni giorno', 0, 0, NULL, NULL, NULL, 1, 0, NULL, NULL, NULL, 0, 'Giornaliera'),
 (502, 5, 4, 'Ogni settimana', 0, 0, NULL, NULL, NULL, 1, 0, NULL, NULL, NULL, 0, 'Settimanale'),
 (503, 5, 4, 'Non sono fatte copie di sicurezza', 0, 0, NULL, NULL,
  'Il titolare dichiara di essere consapevole che le misure minime di sicurezza richiedono copie di sicurezza almeno settimanali e si impegna ad adottarle entro trenta giorni.',
  1, 0, NULL, NULL, NULL, 7, 'Nessuna copia'),
 (601, 6, 1, 'Disco esterno', 0, 0, NULL, NULL, NULL, 1, 0, NULL, NULL, NULL, 0, 'Disco esterno'),
 (602, 6, 1, 'Chiavetta USB', 0, 0, NULL, NULL, NULL, 1, 0, NULL, NULL, NULL, 0, 'Chiavetta USB'),
 (603, 6, 1, 'Altro supporto', 1, 1, NULL, NULL, NULL, 1, 0, NULL, NULL, NULL, 0, 'Altro'),
 (701, 7, 2, 'Note', 0, 0, NULL, 'Testo libero', NULL, 1, 0, NULL, NULL, NULL, 0, 'Note'),
 (702, 7, 2, 'Spesa annua per la sicurezza (euro)', 0, 0, NULL, 'Un numero, con la virgola per i decimali', NULL, 3, 1000, NULL, '0', '100000', 0, 'Spesa annua');

INSERT INTO ELENCHI (ELENCO, VALORE) VALUES
 ('SO', 'Linux'), ('SO', 'Windows'), ('SO', 'macOS'), ('SO', 'Altro'),
 ('AV', 'Nessuno'), ('AV', 'Antivirus commerciale'), ('AV', 'Antivirus gratuito');
