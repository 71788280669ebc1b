<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Cli</name>
    <message>
        <source>--window debe ser hann, rect, hamming o blackman-harris</source>
        <translation>--window must be hann, rect, hamming or blackman-harris</translation>
    </message>
    <message>
        <source>--size debe ser una potencia de 2 entre 256 y 65536</source>
        <translation>--size must be a power of 2 from 256 to 65536</translation>
    </message>
    <message>
        <source>--channel debe ser 1 o 2</source>
        <translation>--channel must be 1 or 2</translation>
    </message>
    <message>
        <source>el sonido tiene un solo canal</source>
        <translation>the sound has one channel</translation>
    </message>
    <message>
        <source>hace falta un ARCHIVO</source>
        <translation>one FILE is needed</translation>
    </message>
    <message>
        <source>--from y --count deben dar al menos 2 muestras de las %1 del sonido</source>
        <translation>--from and --count must give at least 2 frames of the sound&apos;s %1</translation>
    </message>
    <message>
        <source>--hop debe estar entre 1 y %1</source>
        <translation>--hop must lie between 1 and %1</translation>
    </message>
    <message>
        <source>--top debe ser mayor que 0 Hz</source>
        <translation>--top must be above 0 Hz</translation>
    </message>
    <message>
        <source>--hop debe ser mayor que 0 y como mucho 10000 ms</source>
        <translation>--hop must be above 0 and at most 10000 ms</translation>
    </message>
    <message>
        <source>ARCHIVO --from MUESTRA --count N [--size T] [--window hann|rect|hamming|blackman-harris] [--channel 1|2] [--all]</source>
        <translation>FILE --from FRAME --count N [--size S] [--window hann|rect|hamming|blackman-harris] [--channel 1|2] [--all]</translation>
    </message>
    <message>
        <source>ARCHIVO -o SALIDA.png [--size T] [--hop P] [--top HZ] [--window V] [--channel 1|2] [--axes]</source>
        <translation>FILE -o OUT.png [--size S] [--hop H] [--top HZ] [--window W] [--channel 1|2] [--axes]</translation>
    </message>
    <message>
        <source>ARCHIVO [--hop MS] [--channel 1|2]</source>
        <translation>FILE [--hop MS] [--channel 1|2]</translation>
    </message>
    <message>
        <source>--format CÓDIGO --ms N -o SALIDA [--listen]</source>
        <translation>--format CODE --ms N -o OUT [--listen]</translation>
    </message>
    <message>
        <source>[--format CÓDIGO] --ms N</source>
        <translation>[--format CODE] --ms N</translation>
    </message>
    <message>
        <source>tarvelo-cli %1: no puedo ejecutar %2: %3</source>
        <translation>tarvelo-cli %1: cannot run %2: %3</translation>
    </message>
    <message>
        <source>--%1 necesita un valor</source>
        <translation>--%1 needs a value</translation>
    </message>
    <message>
        <source>-o necesita un nombre de archivo</source>
        <translation>-o needs a file name</translation>
    </message>
    <message>
        <source>%1 es obligatoria</source>
        <translation>%1 is required</translation>
    </message>
    <message>
        <source>%1 debe ser un número entero: %2</source>
        <translation>%1 must be a whole number: %2</translation>
    </message>
    <message>
        <source>%1 debe ser un número: %2</source>
        <translation>%1 must be a number: %2</translation>
    </message>
    <message>
        <source>Uso: tarvelo-cli ORDEN [ARGUMENTOS...]
El motor de Tarvelo para guiones. La salida son líneas clave=valor;
un fallo escribe result=N y message=TEXTO y termina con 1; una línea de órdenes errónea termina con 2.

Órdenes:
</source>
        <translation>Usage: tarvelo-cli SUBCOMMAND [ARGUMENTS...]
The engine of Tarvelo for scripts. Output is key=value lines;
a failure prints result=N and message=TEXT and exits 1; a wrong command line exits 2.

Subcommands:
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
Options:
  --help     print this help and exit
  --version  print the version and exit
  --lang L   the language of the texts, es, en or ca (the system&apos;s if not given);
             given before SUBCOMMAND
</translation>
    </message>
    <message>
        <source>tarvelo-cli: --lang necesita un idioma: es, en o ca</source>
        <translation>tarvelo-cli: --lang needs a language: es, en or ca</translation>
    </message>
    <message>
        <source>tarvelo-cli: &apos;%1&apos; no es un idioma de --lang: es, en o ca</source>
        <translation>tarvelo-cli: &apos;%1&apos; is not a language of --lang: es, en or ca</translation>
    </message>
    <message>
        <source>tarvelo-cli %1: %2
uso: tarvelo-cli %1 %3</source>
        <translation>tarvelo-cli %1: %2
usage: tarvelo-cli %1 %3</translation>
    </message>
    <message>
        <source>tarvelo-cli: orden desconocida &apos;%1&apos;</source>
        <translation>tarvelo-cli: unknown subcommand &apos;%1&apos;</translation>
    </message>
    <message>
        <source>-o nombra el archivo que se decodifica</source>
        <translation>-o names the file being decoded</translation>
    </message>
    <message>
        <source>ARCHIVO [--summary] [--view INICIO]</source>
        <translation>FILE [--summary] [--view START]</translation>
    </message>
    <message>
        <source>ARCHIVO -o SALIDA.wav</source>
        <translation>FILE -o OUT.wav</translation>
    </message>
    <message>
        <source>X ...</source>
        <translation>X ...</translation>
    </message>
    <message>
        <source>%1 necesita PRIMERA,CANTIDAD</source>
        <translation>%1 needs FIRST,COUNT</translation>
    </message>
    <message>
        <source>--insert necesita MUESTRA,OTRO.wav</source>
        <translation>--insert needs FRAME,OTHER.wav</translation>
    </message>
    <message>
        <source>indique exactamente una de --cut --trim --silence --fade-in --fade-out --gain --normalize --invert --insert</source>
        <translation>give exactly one of --cut --trim --silence --fade-in --fade-out --gain --normalize --invert --insert</translation>
    </message>
    <message>
        <source>ARCHIVO -o SALIDA (--cut PRIMERA,CANTIDAD | --trim PRIMERA,CANTIDAD | --silence PRIMERA,CANTIDAD | --fade-in PRIMERA,CANTIDAD | --fade-out PRIMERA,CANTIDAD | --gain DB | --normalize DBFS | --invert | --insert MUESTRA,OTRO.wav) [--channel 1|2]</source>
        <translation>FILE -o OUT (--cut FIRST,COUNT | --trim FIRST,COUNT | --silence FIRST,COUNT | --fade-in FIRST,COUNT | --fade-out FIRST,COUNT | --gain DB | --normalize DBFS | --invert | --insert FRAME,OTHER.wav) [--channel 1|2]</translation>
    </message>
    <message>
        <source>hace falta un TEXTO</source>
        <translation>one TEXT is needed</translation>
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
        <translation>--format must be 0..11</translation>
    </message>
    <message>
        <source>-o nombra el texto que se importa</source>
        <translation>-o names the text being imported</translation>
    </message>
    <message>
        <source>--format CÓDIGO --text ARCHIVO -o SALIDA</source>
        <translation>--format CODE --text FILE -o OUT</translation>
    </message>
    <message>
        <source>--summary necesita DESDE,HASTA</source>
        <translation>--summary needs FROM,TO</translation>
    </message>
    <message>
        <source>DESDE</source>
        <translation>FROM</translation>
    </message>
    <message>
        <source>HASTA</source>
        <translation>TO</translation>
    </message>
    <message>
        <source>--mode summary necesita --summary DESDE,HASTA</source>
        <translation>--mode summary needs --summary FROM,TO</translation>
    </message>
    <message>
        <source>--ms debe ser 0 o más</source>
        <translation>--ms must be 0 or more</translation>
    </message>
    <message>
        <source>%1 debe ser de 1 a %2</source>
        <translation>%1 must be 1 to %2</translation>
    </message>
    <message>
        <source>--from debe ser una muestra, 0 o más</source>
        <translation>--from must be a frame, 0 or more</translation>
    </message>
    <message>
        <source>--count debe ser 1 o más</source>
        <translation>--count must be 1 or more</translation>
    </message>
    <message>
        <source>--vzoom debe ser de 1 a 64</source>
        <translation>--vzoom must be 1 to 64</translation>
    </message>
    <message>
        <source>no puedo leer %1</source>
        <translation>cannot read %1</translation>
    </message>
    <message>
        <source>--rate debe ser mayor que 0</source>
        <translation>--rate must be above 0</translation>
    </message>
    <message>
        <source>--format CÓDIGO --score ARCHIVO -o SALIDA</source>
        <translation>--format CODE --score FILE -o OUT</translation>
    </message>
    <message>
        <source>--rate R ARCHIVO</source>
        <translation>--rate R FILE</translation>
    </message>
    <message>
        <source>--envelope necesita A,C,P,S,R</source>
        <translation>--envelope needs A,D,P,S,R</translation>
    </message>
    <message>
        <source>--from y --to deben ser columnas de la vista</source>
        <translation>--from and --to must be columns of the view</translation>
    </message>
    <message>
        <source>hace falta un archivo de INTERCAMBIO</source>
        <translation>one EXCHANGE file is needed</translation>
    </message>
    <message>
        <source>--format CÓDIGO --ms N --c1 TEXTO [--c2 TEXTO] -o SALIDA</source>
        <translation>--format CODE --ms N --c1 TEXT [--c2 TEXT] -o OUT</translation>
    </message>
    <message>
        <source>--format CÓDIGO --ms N [--envelope A,C,P,S,R] --table ARCHIVO -o SALIDA</source>
        <translation>--format CODE --ms N [--envelope A,D,P,S,R] --table FILE -o OUT</translation>
    </message>
    <message>
        <source>ARCHIVO --view INICIO --channel 1|2 --from COL --to COL --K N [-o INTERCAMBIO]</source>
        <translation>FILE --view START --channel 1|2 --from COL --to COL --K N [-o EXCHANGE]</translation>
    </message>
    <message>
        <source>INTERCAMBIO</source>
        <translation>EXCHANGE</translation>
    </message>
    <message>
        <source>hace falta al menos una frecuencia F</source>
        <translation>at least one frequency F is needed</translation>
    </message>
    <message>
        <source>%1 debe ser una columna de la vista, de 0 a 4095</source>
        <translation>%1 must be a view column, 0 to 4095</translation>
    </message>
    <message>
        <source>--mode debe ser 0, 1, 2, 10 o 20</source>
        <translation>--mode must be 0, 1, 2, 10 or 20</translation>
    </message>
    <message>
        <source>--mode 2 y 20 necesitan un sonido estéreo</source>
        <translation>--mode 2 and 20 need a stereo sound</translation>
    </message>
    <message>
        <source>--view debe ser una muestra del sonido, de 0 a %1</source>
        <translation>--view must be a frame of the sound, 0 to %1</translation>
    </message>
    <message>
        <source>F ...</source>
        <translation>F ...</translation>
    </message>
    <message>
        <source>ARCHIVO [--view INICIO] --mode 0|1|2|10|20 --anchor COLUMNA --end COLUMNA</source>
        <translation>FILE [--view START] --mode 0|1|2|10|20 --anchor COLUMN --end COLUMN</translation>
    </message>
    <message>
        <source>ARCHIVO --from MUESTRA --count N --width ANCHO --height ALTO [--vzoom V] [--lines] -o SALIDA.png</source>
        <translation>FILE --from FRAME --count N --width W --height H [--vzoom V] [--lines] -o OUT.png</translation>
    </message>
    <message>
        <source>--lang va antes de la orden</source>
        <translation>--lang goes before the subcommand</translation>
    </message>
    <message>
        <source>ARCHIVO [--mode all|view|summary|loop] [--view INICIO] [--summary DESDE,HASTA] [--loop DESDE,HASTA [--ms N]]</source>
        <translation>FILE [--mode all|view|summary|loop] [--view START] [--summary FROM,TO] [--loop FROM,TO [--ms N]]</translation>
    </message>
    <message>
        <source>--mode debe ser all, view, summary o loop</source>
        <translation>--mode must be all, view, summary or loop</translation>
    </message>
    <message>
        <source>--mode loop necesita --loop DESDE,HASTA</source>
        <translation>--mode loop needs --loop FROM,TO</translation>
    </message>
    <message>
        <source>--loop debe dar muestras del sonido, DESDE menor que HASTA, de 0 a %1</source>
        <translation>--loop must give frames of the sound, FROM below TO, 0 to %1</translation>
    </message>
    <message>
        <source>--from debe ser una muestra del sonido, de 0 a %1</source>
        <translation>--from must be a frame of the sound, 0 to %1</translation>
    </message>
</context>
</TS>
