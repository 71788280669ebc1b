<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Ejemplos</name>
    <message>
        <source>Un tono de 440 Hz (La3)</source>
        <translation>A 440 Hz tone (La3)</translation>
    </message>
    <message>
        <source>Un acorde: Do, Mi y Sol</source>
        <translation>A chord: Do, Mi and Sol (C, E and G)</translation>
    </message>
    <message>
        <source>Un batido: 440 Hz y 444 Hz a la vez</source>
        <translation>Beats: 440 Hz and 444 Hz at once</translation>
    </message>
    <message>
        <source>Una onda cuadrada de 220 Hz</source>
        <translation>A 220 Hz square wave</translation>
    </message>
    <message>
        <source>Una nota que se apaga</source>
        <translation>A note that dies away</translation>
    </message>
    <message>
        <source>Dos canales: 440 Hz a la izquierda, 660 Hz a la derecha</source>
        <translation>Two channels: 440 Hz on the left, 660 Hz on the right</translation>
    </message>
    <message>
        <source>Un valor que no cabe en 8 bits: 200 se lee como -56</source>
        <translation>A value that does not fit in 8 bits: 200 reads as -56</translation>
    </message>
    <message>
        <source>Diente de sierra de 220 Hz: seis armónicos, amplitud 60/n</source>
        <translation>220 Hz sawtooth: six harmonics, amplitude 60/n</translation>
    </message>
    <message>
        <source>Onda cuadrada de 220 Hz: armónicos impares, amplitud 80/n</source>
        <translation>220 Hz square wave: odd harmonics, amplitude 80/n</translation>
    </message>
    <message>
        <source>La escala de Do mayor</source>
        <translation>The C major scale (Do mayor)</translation>
    </message>
    <message>
        <source>Una melodía corta con notas ligadas</source>
        <translation>A short melody with tied notes</translation>
    </message>
    <message>
        <source>Una onda cuadrada de 220,5 Hz (periodo de 50 muestras)</source>
        <translation>A 220.5 Hz square wave (period of 50 samples)</translation>
    </message>
    <message>
        <source>error de sintaxis</source>
        <translation>syntax error</translation>
    </message>
    <message>
        <source>error de cálculo</source>
        <translation>calculation error</translation>
    </message>
    <message>
        <source>mal formada</source>
        <translation>badly formed</translation>
    </message>
    <message>
        <source>mal escrita</source>
        <translation>badly written</translation>
    </message>
    <message>
        <source>ligada a la siguiente</source>
        <translation>tied to the next</translation>
    </message>
    <message>
        <source>Canal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>sonido uniforme</source>
        <translation>uniform sound</translation>
    </message>
    <message>
        <source>Frecuencia</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Amplitud</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>líneas</source>
        <translation>lines</translation>
    </message>
    <message>
        <source>Estéreo</source>
        <translation>Stereo</translation>
    </message>
</context>
<context>
    <name>Mensajes</name>
    <message>
        <source>No puedo ABRIR el PORTAPAPELES.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El valor ha de ser mayor que 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Está seguro que quiere inicializar los datos?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATENCIÓN</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>CANCELAR. Si continua perderá las modificaciones. ¿Continuar?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Al pegar los datos del portapapeles se perderán los actuales  ¿Continuar?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay datos en formato texto en el portapapeles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El valor ha de ser mayor o igual que 0 y menor que 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Estás seguro que quieres sborrar todos los datos?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Estás seguro que quieres pegar los datos del clipboard? Los datos actuales se perderán.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hatos de texto en el clipboard. No pudo pegar valores.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hay una línea en la que no hay dos valores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error de cálculo en la celda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay datos en la línea 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Síntesis de un sonido mediante su contenido armónico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inicializa todas las variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir y cargar un archivo del disco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar el archivo actual en el disco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar el archivo con un nombre diferente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprime la imagen de la función de onda que aparece en la ventana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia la imagen que aparece en la ventana en el portapapeles. Permite compartir la imagen con otras aplicaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa un archivo no .WAV que contiene sonido creado por un programa externo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia lo seleccionado a un buffer (y en el portapapeles) borrándolo de los datos actuales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia lo seleccionado a un buffer (y en el portapapeles)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pega el contenido del bufer en el punto de inserción. Se ofecen distintas opciones de pegado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se eliminan los datos seleccionados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se inserta un cierto espacio de silencio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iniciar el registro de un sonido procedente de un micrófono o de la entrada de audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reproducir el sonido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parar el proceso de registro o reproducción de sonido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reproduce el sonido seleccionado en la parte RESUMEN. Se selecciona con el botón derecho del ratón</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reproduce el archivo de sonido desde la muestra que se halla al principio de la ventana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se sintetiza un sonido a partir de las amplitudes y las frecuencias introducidas (síntesis de Fourier)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se calcula para el espacio seleccionado las amplitudes y las frecuencias de Fourier (análisis de Fourier)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Síntesis de un sonido definiendo los valores de la elongación a partir de funciones matemáticas: seno, coseno...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificar el formato de grabación 8-16 bits; mono-estereo; 11025-22050-44100 Hz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificar el formato de reproducción: 11025-22050-44100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificar la presentación de la función de onda en pantalla: continua-discontinua, líneas...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualizar a partir de una determinada muestra o un instante de tiempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccionar un intervalo de las muestras visibles mediante su valor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se accede al índice de la ayuda en línea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Información sobre el nombre del autor, el título del programa y la versión</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error número: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors de disk i memòria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memoria insuficiente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imposible crear el archivo indicado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se produce un error durante el proceso de escritura.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se produce un error durante el proceso de escritura del TPCMFormato.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No es posible abrir el dispositivo de grabación. O no existe, o formato de grabación no soportado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se ha terminado la capacidad del disco.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imposible leer el archivo indicado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Éste no es un archivo RIFF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Éste no es un archivo WAVE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No encuentro la información de formato, fmt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se ha producido un error durante el proceso de lectura del formato.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No encuentro la información de sonido, data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No es posible abrir el dispositivo de reproducción. O no existe, o formato no soportado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se ha producido un error durante el proceso de lectura del sonido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puedo abrir el archivo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puedo guardar el archivo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este archivo no contiene información de sonido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puedo abrir el archivo donde guardar el sonido sintetizado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puedo grabar el copyright en el archivo de síntesis de sonido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puedo grabar la información de formato en el archivo de síntesis de sonido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puedo grabar los datos en el archivo de síntesis de sonido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insuficiente espacio en disco para poder guardar el sonido a sintetizar. Disminuya el tiempo o libere espacio en el disco.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El tiempo de síntesis debe de ser mayor que 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe de ser un número mayor o igual que 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hay que introducir un número menor que el número total de muestras: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hay que introducir un número menor que el tiempo total de grabación: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hay que introducir un número menor que el número total de bytes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insuficiente espacio en disco para poder guardar el sonido  Libere espacio en el disco.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puedo abrir el archivo origen del sonido a importar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puedo abrir el archivo donde guardar el sonido importado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puedo grabar el copyright en el archivo de importación de sonido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puedo grabar la información de formato en el archivo de importación de sonido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puedo grabar los datos en el archivo de importación de sonido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No dispongo del buffer de memoria necesario para el proceso de importación.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puedo crear el archivo de intercambio para escribir los coeficientes de Fourier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puedo abrir el archivo de intercambio con los coeficientes de Fourier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe introducir una función en el cuadro de edición Canal 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe introducir una función en el cuadro de edición Canal 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error de sintaxis de la función del canal 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error de sintaxis de la función del canal 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error de cálculo de la función del canal 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error de cálculo de la función del canal 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proceso de síntesis interrumpido por el usuario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INFORMACIÓN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZARPEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es necessaria la presencia de un archivo el cual guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede abandonar el programa durante un proceso de registro de sonido. Parar para salir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se encuentra dispositivo de registro i/o reproducción de audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importar archivo audio sintetizado mediante un lenguaje de programación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos los archivos (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio en forma de onda (*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir archivo audio en forma de onda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio en forma de onda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almacenar audio en forma de onda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> muestras | Y: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> muestras | Tiempo: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ms. | Frecuencia: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frecuencia precisa: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> muestras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> muestras | Xf: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiempo: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> muestras | C1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finalizado el proceso de registro. Se ha ocupado la mitad del espacio disponible en disco.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es necesario seleccionar una región de (sólo) uno de los dos canales para calcular los coeficientes de Fourier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es necesario seleccionar como mínimo un intervalo de 2 muestras.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abriendo archivo. Calcula pantalla resumen. Si el archivo es grande puede tardar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registrando sonido a través de micrófono o de la entrada de audio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reproduciendo el sonido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardando el archivo de sonido en el disco.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESC interrumpir. Sintetizando sonido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculando ventana resumen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El valor no está en el rango de 1 a 200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El valor máximo del eje Y debe ser mayor que 1 y menor que 40000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El valor máximo del eje X debe ser mayor que 1 y menor que 20000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abandonar la aplicación </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ha habido modificaciones. ¿Desea guardar el archivo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions YES NO CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este archivo tiene un tamaño de muestra no admitido (enteros de 8 a 32 bits, coma flotante de 32 o 64 bits). Bits por muestra: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este archivo tiene más canales de los admitidos (sólo mono o estéreo). Canales: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este archivo tiene una frecuencia de muestreo no admitida (de 1 a 1000000 muestras por segundo). Muestras por segundo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este archivo no tiene ningún canal de sonido (la información de formato indica 0 canales).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La información de formato, fmt, está incompleta (necesita al menos 16 bytes). Bytes: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convirtiendo el archivo en una copia de trabajo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se muestra una copia convertida; el archivo original no cambia. Guardar como conserva la copia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puedo escribir la copia convertida en el archivo de trabajo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; no es un valor entero válido.</source>
        <translation>&apos;%1&apos; is not a valid integer.</translation>
    </message>
    <message>
        <source>El tempo de la partitura (tercera línea) ha de ser mayor que 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La forma de onda de la partitura (primera línea) ha de ser 1 o 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La carpeta de trabajo pertenece a otro usuario o otros usuarios pueden escribir en ella; Tarvelo no la usa. Corrija sus permisos o indique otra con TARVELO_DIR: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puedo crear la carpeta de trabajo. Indique una con TARVELO_DIR: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La carpeta de trabajo está dentro de una carpeta que otros usuarios pueden cambiar; Tarvelo no la usa. Indique otra con TARVELO_DIR: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se ha encontrado un sonido sin guardar de una sesión anterior que no se cerró normalmente.

Nombre: %1
Fecha: %2
Duración: %3

¿Desea recuperarlo? Sí: lo abre como sonido actual. No: lo borra. Cancelar: lo conserva para la próxima vez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(sin nombre)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo ha cambiado desde que se abrió; se muestra tal como está ahora: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo %1: %2 líneas. Se muestran las %3 primeras; al aceptar se importa el archivo entero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puedo leer el archivo de texto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duración limitada a %1 ms por el tamaño máximo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ya existe un archivo llamado %1. ¿Desea reemplazarlo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 es un enlace simbólico. Por seguridad no se guarda nada a través de un enlace; elija otro nombre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puedo crear un archivo temporal en la carpeta de %1. No se ha guardado nada y el archivo anterior se conserva tal como estaba.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no es un archivo normal (es un dispositivo, una tubería o un socket) y no se lee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no es un archivo normal (es una carpeta, un dispositivo o una tubería) y no se reemplaza.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No reconozco el formato del archivo &apos;%1&apos;: no es un archivo de sonido que sepa leer, o está dañado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo &apos;%1&apos; no contiene ninguna pista de sonido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo &apos;%1&apos; contiene sonido en un formato que no sé decodificar: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo &apos;%1&apos; está dañado o cortado: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo &apos;%1&apos; tiene una frecuencia de muestreo no admitida (de 1 a 1000000 muestras por segundo): %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El sonido del archivo &apos;%1&apos; es demasiado largo para una copia de trabajo WAV (más de 4 GB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La decodificación del archivo &apos;%1&apos; ha dejado de avanzar y se ha abandonado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decodificación del archivo &apos;%1&apos; interrumpida por el usuario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decodificando el archivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se muestra una copia decodificada; el archivo original no cambia. Guardar como la conserva como WAV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editando el sonido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione antes una parte del sonido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La selección queda fuera del sonido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edición interrumpida por el usuario. El sonido queda como estaba.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El portapapeles de sonido está vacío.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puedo leer el sonido a pegar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puedo escribir el portapapeles de sonido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El sonido resultante superaría el tamaño máximo de un archivo WAV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La ganancia ha de ser un número entre -100 y 100 dB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El pico ha de ser un número entre -100 y 0 dBFS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puedo guardar la selección en el archivo indicado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ganancia en dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ganancia (dB):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pico (dBFS):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La grabación se ha interrumpido porque el dispositivo de grabación ha dejado de funcionar. Se conserva lo grabado hasta ese momento.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No es posible escuchar la entrada. O no existe el dispositivo de grabación, o no admite el formato elegido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se ha dejado de escuchar la entrada porque el dispositivo de grabación ha dejado de funcionar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grabado: %1 s | Escrito: %2 kB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puedo leer el sonido para analizarlo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puedo escribir el archivo de la imagen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es necesario seleccionar como mínimo 2 muestras para calcular el espectro.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El tamaño de la ventana debe ser una potencia de 2 entre 256 y 65536.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El salto debe estar entre 1 y el tamaño de la ventana.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La frecuencia máxima debe ser mayor que 0 y no mayor que la mitad de la frecuencia de muestreo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En la entrada, %1 hay un número mal formateado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nota: %1, %2, mal escrita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durada: %1, %2, mal escrita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original: %1 | Copia: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La línea %1 de la partitura es demasiado larga (más de %2 caracteres); no puedo leerla.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El ancho y el alto de la imagen han de estar entre 1 y 16384 píxeles.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
