-- The inventory report: which keys of "INFOSCAN.INI" (as velar-infoscan writes it) the
-- application reads, and how the report text groups and labels them. Order is the ID.
INSERT INTO INVENTORY_DEF (ID, SEZIONE, INDICATORE, DES_SEZIONE, DES_VALORE) VALUES
 (1,  'SistemaOperativo', 'Nome',         'SISTEMA OPERATIVO', 'Sistema operativo'),
 (2,  'SistemaOperativo', 'Versione',     'SISTEMA OPERATIVO', 'Versione'),
 (3,  'SistemaOperativo', 'Kernel',       'SISTEMA OPERATIVO', 'Kernel'),
 (4,  'SistemaOperativo', 'Architettura', 'SISTEMA OPERATIVO', 'Architettura'),
 (5,  'SistemaOperativo', 'NomeComputer', 'SISTEMA OPERATIVO', 'Nome del computer'),
 (6,  'Processore',       'Modello',      'PROCESSORE',        'Modello'),
 (7,  'Processore',       'Core',         'PROCESSORE',        'Numero di core'),
 (8,  'Processore',       'Frequenza',    'PROCESSORE',        'Frequenza'),
 (9,  'Memoria',          'Totale',       'MEMORIA',           'Memoria installata'),
 (10, 'Memoria',          'Disponibile',  'MEMORIA',           'Memoria disponibile'),
 (11, 'Memoria',          'Swap',         'MEMORIA',           'Area di scambio'),
 (12, 'Dischi',           'Numero',       'DISCHI',            'Numero di dischi'),
 (13, 'Dischi',           'Totale',       'DISCHI',            'Spazio totale'),
 (14, 'Dischi',           'Libero',       'DISCHI',            'Spazio libero'),
 (15, 'Dischi',           'Elenco',       'DISCHI',            'Unità'),
 (16, 'Rete',             'Numero',       'SCHEDE DI RETE',    'Numero di schede'),
 (17, 'Rete',             'Elenco',       'SCHEDE DI RETE',    'Schede'),
 (18, 'Rete',             'IP',           'SCHEDE DI RETE',    'Indirizzi IP'),
 (19, 'Rete',             'MAC',          'SCHEDE DI RETE',    'Indirizzi fisici (MAC)');
