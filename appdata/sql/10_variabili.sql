INSERT INTO VARIABILI_GENERALI (NOME, VALORE) VALUES
  ('VERSIONE_QUESTIONARIO', '20261201'),
  ('URL_INVIO_DATI', 'https://servizi.velar.example/cd/dati.asp'),
  ('URL_AGG', 'https://servizi.velar.example/cd/aggiornamento.asp'),
  ('URL_SITO', 'https://www.velar.example/'),
  ('MAX_LEN_RISPOSTE', '250'),
  ('NOME_PRODOTTO', 'VELAR Vozud');
