<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>Cli</name>
    <message>
        <source>--window debe ser hann, rect, hamming o blackman-harris</source>
        <translation>--window ha de ser hann, rect, hamming o blackman-harris</translation>
    </message>
    <message>
        <source>--size debe ser una potencia de 2 entre 256 y 65536</source>
        <translation>--size ha de ser una potència de 2 entre 256 i 65536</translation>
    </message>
    <message>
        <source>--channel debe ser 1 o 2</source>
        <translation>--channel ha de ser 1 o 2</translation>
    </message>
    <message>
        <source>el sonido tiene un solo canal</source>
        <translation>el so només té un canal</translation>
    </message>
    <message>
        <source>hace falta un ARCHIVO</source>
        <translation>cal un FITXER</translation>
    </message>
    <message>
        <source>--from y --count deben dar al menos 2 muestras de las %1 del sonido</source>
        <translation>--from i --count han de donar almenys 2 mostres de les %1 del so</translation>
    </message>
    <message>
        <source>--hop debe estar entre 1 y %1</source>
        <translation>--hop ha d&apos;estar entre 1 i %1</translation>
    </message>
    <message>
        <source>--top debe ser mayor que 0 Hz</source>
        <translation>--top ha de ser més gran que 0 Hz</translation>
    </message>
    <message>
        <source>--hop debe ser mayor que 0 y como mucho 10000 ms</source>
        <translation>--hop ha de ser més gran que 0 i com a molt 10000 ms</translation>
    </message>
    <message>
        <source>ARCHIVO --from MUESTRA --count N [--size T] [--window hann|rect|hamming|blackman-harris] [--channel 1|2] [--all]</source>
        <translation>FITXER --from MOSTRA --count N [--size M] [--window hann|rect|hamming|blackman-harris] [--channel 1|2] [--all]</translation>
    </message>
    <message>
        <source>ARCHIVO -o SALIDA.png [--size T] [--hop P] [--top HZ] [--window V] [--channel 1|2] [--axes]</source>
        <translation>FITXER -o SORTIDA.png [--size M] [--hop P] [--top HZ] [--window F] [--channel 1|2] [--axes]</translation>
    </message>
    <message>
        <source>ARCHIVO [--hop MS] [--channel 1|2]</source>
        <translation>FITXER [--hop MS] [--channel 1|2]</translation>
    </message>
    <message>
        <source>--format CÓDIGO --ms N -o SALIDA [--listen]</source>
        <translation>--format CODI --ms N -o SORTIDA [--listen]</translation>
    </message>
    <message>
        <source>[--format CÓDIGO] --ms N</source>
        <translation>[--format CODI] --ms N</translation>
    </message>
    <message>
        <source>tarvelo-cli %1: no puedo ejecutar %2: %3</source>
        <translation>tarvelo-cli %1: no puc executar %2: %3</translation>
    </message>
    <message>
        <source>--%1 necesita un valor</source>
        <translation>--%1 necessita un valor</translation>
    </message>
    <message>
        <source>-o necesita un nombre de archivo</source>
        <translation>-o necessita un nom de fitxer</translation>
    </message>
    <message>
        <source>%1 es obligatoria</source>
        <translation>%1 és obligatòria</translation>
    </message>
    <message>
        <source>%1 debe ser un número entero: %2</source>
        <translation>%1 ha de ser un nombre enter: %2</translation>
    </message>
    <message>
        <source>%1 debe ser un número: %2</source>
        <translation>%1 ha de ser un nombre: %2</translation>
    </message>
    <message>
        <source>Uso: tarvelo-cli ORDEN [ARGUMENTOS...]
El motor de Tarvelo para guiones. La salida son líneas clave=valor;
un fallo escribe result=N y message=TEXTO y termina con 1; una línea de órdenes errónea termina con 2.

Órdenes:
</source>
        <translation>Ús: tarvelo-cli ORDRE [ARGUMENTS...]
El motor de Tarvelo per a scripts. La sortida són línies clau=valor;
una fallada escriu result=N i message=TEXT i acaba amb 1; una línia d&apos;ordres errònia acaba amb 2.

Ordres:
</translation>
    </message>
    <message>
        <source>
Opciones:
  --help     muestra esta ayuda y termina
  --version  muestra la versión y termina
  --lang L   el idioma de los textos, es, en o ca (el del sistema si no se da);
             va antes de ORDEN
</source>
        <translation>
Opcions:
  --help     mostra aquesta ajuda i acaba
  --version  mostra la versió i acaba
  --lang L   l&apos;idioma dels textos, es, en o ca (el del sistema si no se&apos;n dona cap);
             va abans d&apos;ORDRE
</translation>
    </message>
    <message>
        <source>tarvelo-cli: --lang necesita un idioma: es, en o ca</source>
        <translation>tarvelo-cli: --lang necessita un idioma: es, en o ca</translation>
    </message>
    <message>
        <source>tarvelo-cli: &apos;%1&apos; no es un idioma de --lang: es, en o ca</source>
        <translation>tarvelo-cli: &apos;%1&apos; no és un idioma de --lang: es, en o ca</translation>
    </message>
    <message>
        <source>tarvelo-cli %1: %2
uso: tarvelo-cli %1 %3</source>
        <translation>tarvelo-cli %1: %2
ús: tarvelo-cli %1 %3</translation>
    </message>
    <message>
        <source>tarvelo-cli: orden desconocida &apos;%1&apos;</source>
        <translation>tarvelo-cli: ordre desconeguda &apos;%1&apos;</translation>
    </message>
    <message>
        <source>-o nombra el archivo que se decodifica</source>
        <translation>-o anomena el fitxer que es descodifica</translation>
    </message>
    <message>
        <source>ARCHIVO [--summary] [--view INICIO]</source>
        <translation>FITXER [--summary] [--view INICI]</translation>
    </message>
    <message>
        <source>ARCHIVO -o SALIDA.wav</source>
        <translation>FITXER -o SORTIDA.wav</translation>
    </message>
    <message>
        <source>X ...</source>
        <translation>X ...</translation>
    </message>
    <message>
        <source>%1 necesita PRIMERA,CANTIDAD</source>
        <translation>%1 necessita PRIMERA,QUANTITAT</translation>
    </message>
    <message>
        <source>--insert necesita MUESTRA,OTRO.wav</source>
        <translation>--insert necessita MOSTRA,ALTRE.wav</translation>
    </message>
    <message>
        <source>indique exactamente una de --cut --trim --silence --fade-in --fade-out --gain --normalize --invert --insert</source>
        <translation>indiqui exactament una de --cut --trim --silence --fade-in --fade-out --gain --normalize --invert --insert</translation>
    </message>
    <message>
        <source>ARCHIVO -o SALIDA (--cut PRIMERA,CANTIDAD | --trim PRIMERA,CANTIDAD | --silence PRIMERA,CANTIDAD | --fade-in PRIMERA,CANTIDAD | --fade-out PRIMERA,CANTIDAD | --gain DB | --normalize DBFS | --invert | --insert MUESTRA,OTRO.wav) [--channel 1|2]</source>
        <translation>FITXER -o SORTIDA (--cut PRIMERA,QUANTITAT | --trim PRIMERA,QUANTITAT | --silence PRIMERA,QUANTITAT | --fade-in PRIMERA,QUANTITAT | --fade-out PRIMERA,QUANTITAT | --gain DB | --normalize DBFS | --invert | --insert MOSTRA,ALTRE.wav) [--channel 1|2]</translation>
    </message>
    <message>
        <source>hace falta un TEXTO</source>
        <translation>cal un TEXT</translation>
    </message>
    <message>
        <source>TEXTO [--x X]</source>
        <translation>TEXT [--x X]</translation>
    </message>
    <message>
        <source>TEXTO</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>--format debe ser 0..11</source>
        <translation>--format ha de ser 0..11</translation>
    </message>
    <message>
        <source>-o nombra el texto que se importa</source>
        <translation>-o anomena el text que s&apos;importa</translation>
    </message>
    <message>
        <source>--format CÓDIGO --text ARCHIVO -o SALIDA</source>
        <translation>--format CODI --text FITXER -o SORTIDA</translation>
    </message>
    <message>
        <source>--summary necesita DESDE,HASTA</source>
        <translation>--summary necessita DES,FINS</translation>
    </message>
    <message>
        <source>DESDE</source>
        <translation>DES</translation>
    </message>
    <message>
        <source>HASTA</source>
        <translation>FINS</translation>
    </message>
    <message>
        <source>--mode summary necesita --summary DESDE,HASTA</source>
        <translation>--mode summary necessita --summary DES,FINS</translation>
    </message>
    <message>
        <source>--ms debe ser 0 o más</source>
        <translation>--ms ha de ser 0 o més</translation>
    </message>
    <message>
        <source>%1 debe ser de 1 a %2</source>
        <translation>%1 ha de ser de 1 a %2</translation>
    </message>
    <message>
        <source>--from debe ser una muestra, 0 o más</source>
        <translation>--from ha de ser una mostra, 0 o més</translation>
    </message>
    <message>
        <source>--count debe ser 1 o más</source>
        <translation>--count ha de ser 1 o més</translation>
    </message>
    <message>
        <source>--vzoom debe ser de 1 a 64</source>
        <translation>--vzoom ha de ser de 1 a 64</translation>
    </message>
    <message>
        <source>no puedo leer %1</source>
        <translation>no puc llegir %1</translation>
    </message>
    <message>
        <source>--rate debe ser mayor que 0</source>
        <translation>--rate ha de ser més gran que 0</translation>
    </message>
    <message>
        <source>--format CÓDIGO --score ARCHIVO -o SALIDA</source>
        <translation>--format CODI --score FITXER -o SORTIDA</translation>
    </message>
    <message>
        <source>--rate R ARCHIVO</source>
        <translation>--rate R FITXER</translation>
    </message>
    <message>
        <source>--envelope necesita A,C,P,S,R</source>
        <translation>--envelope necessita A,C,P,S,L</translation>
    </message>
    <message>
        <source>--from y --to deben ser columnas de la vista</source>
        <translation>--from i --to han de ser columnes de la vista</translation>
    </message>
    <message>
        <source>hace falta un archivo de INTERCAMBIO</source>
        <translation>cal un fitxer d&apos;INTERCANVI</translation>
    </message>
    <message>
        <source>--format CÓDIGO --ms N --c1 TEXTO [--c2 TEXTO] -o SALIDA</source>
        <translation>--format CODI --ms N --c1 TEXT [--c2 TEXT] -o SORTIDA</translation>
    </message>
    <message>
        <source>--format CÓDIGO --ms N [--envelope A,C,P,S,R] --table ARCHIVO -o SALIDA</source>
        <translation>--format CODI --ms N [--envelope A,C,P,S,L] --table FITXER -o SORTIDA</translation>
    </message>
    <message>
        <source>ARCHIVO --view INICIO --channel 1|2 --from COL --to COL --K N [-o INTERCAMBIO]</source>
        <translation>FITXER --view INICI --channel 1|2 --from COL --to COL --K N [-o INTERCANVI]</translation>
    </message>
    <message>
        <source>INTERCAMBIO</source>
        <translation>INTERCANVI</translation>
    </message>
    <message>
        <source>hace falta al menos una frecuencia F</source>
        <translation>cal almenys una freqüència F</translation>
    </message>
    <message>
        <source>%1 debe ser una columna de la vista, de 0 a 4095</source>
        <translation>%1 ha de ser una columna de la vista, de 0 a 4095</translation>
    </message>
    <message>
        <source>--mode debe ser 0, 1, 2, 10 o 20</source>
        <translation>--mode ha de ser 0, 1, 2, 10 o 20</translation>
    </message>
    <message>
        <source>--mode 2 y 20 necesitan un sonido estéreo</source>
        <translation>--mode 2 i 20 necessiten un so estèreo</translation>
    </message>
    <message>
        <source>--view debe ser una muestra del sonido, de 0 a %1</source>
        <translation>--view ha de ser una mostra del so, de 0 a %1</translation>
    </message>
    <message>
        <source>F ...</source>
        <translation>F ...</translation>
    </message>
    <message>
        <source>ARCHIVO [--view INICIO] --mode 0|1|2|10|20 --anchor COLUMNA --end COLUMNA</source>
        <translation>FITXER [--view INICI] --mode 0|1|2|10|20 --anchor COLUMNA --end COLUMNA</translation>
    </message>
    <message>
        <source>ARCHIVO --from MUESTRA --count N --width ANCHO --height ALTO [--vzoom V] [--lines] -o SALIDA.png</source>
        <translation>FITXER --from MOSTRA --count N --width AMPLADA --height ALÇADA [--vzoom V] [--lines] -o SORTIDA.png</translation>
    </message>
    <message>
        <source>--lang va antes de la orden</source>
        <translation>--lang va abans de l&apos;ordre</translation>
    </message>
    <message>
        <source>ARCHIVO [--mode all|view|summary|loop] [--view INICIO] [--summary DESDE,HASTA] [--loop DESDE,HASTA [--ms N]]</source>
        <translation>FITXER [--mode all|view|summary|loop] [--view INICI] [--summary DES,FINS] [--loop DES,FINS [--ms N]]</translation>
    </message>
    <message>
        <source>--mode debe ser all, view, summary o loop</source>
        <translation>--mode ha de ser all, view, summary o loop</translation>
    </message>
    <message>
        <source>--mode loop necesita --loop DESDE,HASTA</source>
        <translation>--mode loop necessita --loop DES,FINS</translation>
    </message>
    <message>
        <source>--loop debe dar muestras del sonido, DESDE menor que HASTA, de 0 a %1</source>
        <translation>--loop ha de donar mostres del so, DES menor que FINS, de 0 a %1</translation>
    </message>
    <message>
        <source>--from debe ser una muestra del sonido, de 0 a %1</source>
        <translation>--from ha de ser una mostra del so, de 0 a %1</translation>
    </message>
</context>
</TS>
