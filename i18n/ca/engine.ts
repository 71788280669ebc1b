<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>Carpeta de trabajo</name>
    <message>
        <source>(sin HOME ni XDG_RUNTIME_DIR)</source>
        <translation>(sense HOME ni XDG_RUNTIME_DIR)</translation>
    </message>
</context>
<context>
    <name>Decodificación</name>
    <message>
        <source>faltan las bibliotecas de FFmpeg</source>
        <translation>falten les biblioteques de FFmpeg</translation>
    </message>
    <message>
        <source>sin memoria</source>
        <translation>sense memòria</translation>
    </message>
    <message>
        <source>el sonido no tiene canales</source>
        <translation>el so no té canals</translation>
    </message>
    <message>
        <source>la conversión a 16 bits falla</source>
        <translation>la conversió a 16 bits falla</translation>
    </message>
    <message>
        <source>el sonido se interrumpe a los %1 s</source>
        <translation>el so s&apos;interromp als %1 s</translation>
    </message>
    <message>
        <source>no puedo leer su sonido</source>
        <translation>no puc llegir-ne el so</translation>
    </message>
    <message>
        <source>no se ha podido decodificar ningún fragmento del sonido</source>
        <translation>no s&apos;ha pogut descodificar cap fragment del so</translation>
    </message>
</context>
<context>
    <name>Ejemplos</name>
    <message>
        <source>Un tono de 440 Hz (La3)</source>
        <translation>Un to de 440 Hz (La3)</translation>
    </message>
    <message>
        <source>Un acorde: Do, Mi y Sol</source>
        <translation>Un acord: Do, Mi i Sol</translation>
    </message>
    <message>
        <source>Un batido: 440 Hz y 444 Hz a la vez</source>
        <translation>Batements: 440 Hz i 444 Hz alhora</translation>
    </message>
    <message>
        <source>Una onda cuadrada de 220 Hz</source>
        <translation>Una ona quadrada de 220 Hz</translation>
    </message>
    <message>
        <source>Una nota que se apaga</source>
        <translation>Una nota que s&apos;apaga</translation>
    </message>
    <message>
        <source>Dos canales: 440 Hz a la izquierda, 660 Hz a la derecha</source>
        <translation>Dos canals: 440 Hz a l&apos;esquerra, 660 Hz a la dreta</translation>
    </message>
    <message>
        <source>Un valor que no cabe en 8 bits: 200 se lee como -56</source>
        <translation>Un valor que no cap en 8 bits: 200 es llegeix com a -56</translation>
    </message>
    <message>
        <source>Diente de sierra de 220 Hz: seis armónicos, amplitud 60/n</source>
        <translation>Dent de serra de 220 Hz: sis harmònics, amplitud 60/n</translation>
    </message>
    <message>
        <source>Onda cuadrada de 220 Hz: armónicos impares, amplitud 80/n</source>
        <translation>Ona quadrada de 220 Hz: harmònics senars, amplitud 80/n</translation>
    </message>
    <message>
        <source>La escala de Do mayor</source>
        <translation>L&apos;escala de Do major</translation>
    </message>
    <message>
        <source>Una melodía corta con notas ligadas</source>
        <translation>Una melodia curta amb notes lligades</translation>
    </message>
    <message>
        <source>Una onda cuadrada de 220,5 Hz (periodo de 50 muestras)</source>
        <translation>Una ona quadrada de 220,5 Hz (període de 50 mostres)</translation>
    </message>
    <message>
        <source>error de sintaxis</source>
        <translation>error de sintaxi</translation>
    </message>
    <message>
        <source>error de cálculo</source>
        <translation>error de càlcul</translation>
    </message>
    <message>
        <source>mal formada</source>
        <translation>mal formada</translation>
    </message>
    <message>
        <source>mal escrita</source>
        <translation>mal escrita</translation>
    </message>
    <message>
        <source>ligada a la siguiente</source>
        <translation>lligada a la següent</translation>
    </message>
    <message>
        <source>Canal</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>sonido uniforme</source>
        <translation>so uniforme</translation>
    </message>
    <message>
        <source>Frecuencia</source>
        <translation>Freqüència</translation>
    </message>
    <message>
        <source>Amplitud</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>líneas</source>
        <translation>línies</translation>
    </message>
    <message>
        <source>Estéreo</source>
        <translation>Estèreo</translation>
    </message>
</context>
<context>
    <name>Espectro</name>
    <message>
        <source>Frecuencia: %1 Hz. | Nivel: %2 dB | %3</source>
        <translation>Freqüència: %1 Hz. | Nivell: %2 dB | %3</translation>
    </message>
    <message>
        <source>Frecuencia (Hz)</source>
        <translation>Freqüència (Hz)</translation>
    </message>
    <message>
        <source>Nivel (dB)</source>
        <translation>Nivell (dB)</translation>
    </message>
    <message>
        <source>Amplitud</source>
        <translation>Amplitud</translation>
    </message>
</context>
<context>
    <name>Espectrograma</name>
    <message>
        <source>Tiempo: %1 s | Frecuencia: %2 Hz | Nivel: %3 dB | %4</source>
        <translation>Temps: %1 s | Freqüència: %2 Hz | Nivell: %3 dB | %4</translation>
    </message>
    <message>
        <source>Tiempo: %1 s | Frecuencia: %2 Hz | Nivel: %3 dB | %4 | Altura tonal: sin tono</source>
        <translation>Temps: %1 s | Freqüència: %2 Hz | Nivell: %3 dB | %4 | Altura tonal: sense to</translation>
    </message>
    <message>
        <source>Tiempo: %1 s | Frecuencia: %2 Hz | Nivel: %3 dB | %4 | Altura tonal: %5 Hz %6</source>
        <translation>Temps: %1 s | Freqüència: %2 Hz | Nivell: %3 dB | %4 | Altura tonal: %5 Hz %6</translation>
    </message>
</context>
<context>
    <name>Formatos</name>
    <message>
        <source>%1, 1 canal, %2 Hz, %3 kb/s</source>
        <translation>%1, 1 canal, %2 Hz, %3 kb/s</translation>
    </message>
    <message>
        <source>%1, %2 canales, %3 Hz, %4 kb/s</source>
        <translation>%1, %2 canals, %3 Hz, %4 kb/s</translation>
    </message>
    <message>
        <source>%1, 1 canal, %2 Hz</source>
        <translation>%1, 1 canal, %2 Hz</translation>
    </message>
    <message>
        <source>%1, %2 canales, %3 Hz</source>
        <translation>%1, %2 canals, %3 Hz</translation>
    </message>
    <message>
        <source>coma flotante de %1 bits, 1 canal, %2 Hz</source>
        <translation>coma flotant de %1 bits, 1 canal, %2 Hz</translation>
    </message>
    <message>
        <source>%1 bits, 1 canal, %2 Hz</source>
        <translation>%1 bits, 1 canal, %2 Hz</translation>
    </message>
    <message>
        <source>coma flotante de %1 bits, %2 canales, %3 Hz</source>
        <translation>coma flotant de %1 bits, %2 canals, %3 Hz</translation>
    </message>
    <message>
        <source>%1 bits, %2 canales, %3 Hz</source>
        <translation>%1 bits, %2 canals, %3 Hz</translation>
    </message>
    <message>
        <source>%1 bits, 1 canal</source>
        <translation>%1 bits, 1 canal</translation>
    </message>
    <message>
        <source>%1 bits, 2 canales</source>
        <translation>%1 bits, 2 canals</translation>
    </message>
    <message>
        <source>%1 bits, canales 1 y 2</source>
        <translation>%1 bits, canals 1 i 2</translation>
    </message>
</context>
<context>
    <name>Mensajes</name>
    <message>
        <source>No puedo ABRIR el PORTAPAPELES.</source>
        <translation>No puc OBRIR el PORTA-RETALLS.</translation>
    </message>
    <message>
        <source>El valor ha de ser mayor que 0</source>
        <translation>El valor ha de ser més gran que 0</translation>
    </message>
    <message>
        <source>¿Está seguro que quiere inicializar los datos?</source>
        <translation>Segur que vol inicialitzar les dades?</translation>
    </message>
    <message>
        <source>ATENCIÓN</source>
        <translation>ATENCIÓ</translation>
    </message>
    <message>
        <source>CANCELAR. Si continua perderá las modificaciones. ¿Continuar?</source>
        <translation>CANCEL·LA. Si continua, perdrà les modificacions. Vol continuar?</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Al pegar los datos del portapapeles se perderán los actuales  ¿Continuar?</source>
        <translation>En enganxar les dades del porta-retalls es perdran les actuals. Vol continuar?</translation>
    </message>
    <message>
        <source>No hay datos en formato texto en el portapapeles</source>
        <translation>No hi ha dades en format de text al porta-retalls</translation>
    </message>
    <message>
        <source>El valor ha de ser mayor o igual que 0 y menor que 1</source>
        <translation>El valor ha de ser més gran o igual que 0 i més petit que 1</translation>
    </message>
    <message>
        <source>¿Estás seguro que quieres sborrar todos los datos?</source>
        <translation>Segur que vol esborrar totes les dades?</translation>
    </message>
    <message>
        <source>¿Estás seguro que quieres pegar los datos del clipboard? Los datos actuales se perderán.</source>
        <translation>Segur que vol enganxar les dades del porta-retalls? Les dades actuals es perdran.</translation>
    </message>
    <message>
        <source>No hatos de texto en el clipboard. No pudo pegar valores.</source>
        <translation>No hi ha text al porta-retalls. No s&apos;han pogut enganxar valors.</translation>
    </message>
    <message>
        <source>Hay una línea en la que no hay dos valores</source>
        <translation>Hi ha una línia que no té dos valors</translation>
    </message>
    <message>
        <source>Error de cálculo en la celda</source>
        <translation>Error de càlcul a la cel·la</translation>
    </message>
    <message>
        <source>No hay datos en la línea 1</source>
        <translation>No hi ha dades a la línia 1</translation>
    </message>
    <message>
        <source>Síntesis de un sonido mediante su contenido armónico</source>
        <translation>Síntesi d&apos;un so a partir del seu contingut harmònic</translation>
    </message>
    <message>
        <source>Inicializa todas las variables</source>
        <translation>Inicialitza totes les variables</translation>
    </message>
    <message>
        <source>Abrir y cargar un archivo del disco</source>
        <translation>Obre i carrega un fitxer del disc</translation>
    </message>
    <message>
        <source>Guardar el archivo actual en el disco</source>
        <translation>Desa el fitxer actual al disc</translation>
    </message>
    <message>
        <source>Guardar el archivo con un nombre diferente</source>
        <translation>Desa el fitxer amb un altre nom</translation>
    </message>
    <message>
        <source>Imprime la imagen de la función de onda que aparece en la ventana</source>
        <translation>Imprimeix la imatge de la forma d&apos;ona que apareix a la finestra</translation>
    </message>
    <message>
        <source>Copia la imagen que aparece en la ventana en el portapapeles. Permite compartir la imagen con otras aplicaciones</source>
        <translation>Copia la imatge que apareix a la finestra al porta-retalls. Permet compartir la imatge amb altres aplicacions</translation>
    </message>
    <message>
        <source>Importa un archivo no .WAV que contiene sonido creado por un programa externo</source>
        <translation>Importa un fitxer que no és .WAV amb so creat per un programa extern</translation>
    </message>
    <message>
        <source>Copia lo seleccionado a un buffer (y en el portapapeles) borrándolo de los datos actuales</source>
        <translation>Copia la selecció a una memòria intermèdia (i al porta-retalls) i l&apos;esborra de les dades actuals</translation>
    </message>
    <message>
        <source>Copia lo seleccionado a un buffer (y en el portapapeles)</source>
        <translation>Copia la selecció a una memòria intermèdia (i al porta-retalls)</translation>
    </message>
    <message>
        <source>Pega el contenido del bufer en el punto de inserción. Se ofecen distintas opciones de pegado</source>
        <translation>Enganxa el contingut de la memòria intermèdia al punt d&apos;inserció. S&apos;ofereixen diverses maneres d&apos;enganxar</translation>
    </message>
    <message>
        <source>Se eliminan los datos seleccionados</source>
        <translation>S&apos;eliminen les dades seleccionades</translation>
    </message>
    <message>
        <source>Se inserta un cierto espacio de silencio</source>
        <translation>S&apos;insereix un espai de silenci</translation>
    </message>
    <message>
        <source>Iniciar el registro de un sonido procedente de un micrófono o de la entrada de audio</source>
        <translation>Inicia l&apos;enregistrament d&apos;un so procedent d&apos;un micròfon o de l&apos;entrada d&apos;àudio</translation>
    </message>
    <message>
        <source>Reproducir el sonido</source>
        <translation>Reprodueix el so</translation>
    </message>
    <message>
        <source>Parar el proceso de registro o reproducción de sonido</source>
        <translation>Atura l&apos;enregistrament o la reproducció del so</translation>
    </message>
    <message>
        <source>Reproduce el sonido seleccionado en la parte RESUMEN. Se selecciona con el botón derecho del ratón</source>
        <translation>Reprodueix el so seleccionat a la part RESUM. Se selecciona amb el botó dret del ratolí</translation>
    </message>
    <message>
        <source>Reproduce el archivo de sonido desde la muestra que se halla al principio de la ventana</source>
        <translation>Reprodueix el fitxer de so des de la mostra que hi ha al principi de la finestra</translation>
    </message>
    <message>
        <source>Se sintetiza un sonido a partir de las amplitudes y las frecuencias introducidas (síntesis de Fourier)</source>
        <translation>Se sintetitza un so a partir de les amplituds i les freqüències introduïdes (síntesi de Fourier)</translation>
    </message>
    <message>
        <source>Se calcula para el espacio seleccionado las amplitudes y las frecuencias de Fourier (análisis de Fourier)</source>
        <translation>Es calculen les amplituds i les freqüències de Fourier del tram seleccionat (anàlisi de Fourier)</translation>
    </message>
    <message>
        <source>Síntesis de un sonido definiendo los valores de la elongación a partir de funciones matemáticas: seno, coseno...</source>
        <translation>Síntesi d&apos;un so definint els valors de l&apos;elongació amb funcions matemàtiques: sinus, cosinus...</translation>
    </message>
    <message>
        <source>Modificar el formato de grabación 8-16 bits; mono-estereo; 11025-22050-44100 Hz.</source>
        <translation>Modifica el format d&apos;enregistrament: 8-16 bits; mono-estèreo; 11025-22050-44100 Hz.</translation>
    </message>
    <message>
        <source>Modificar el formato de reproducción: 11025-22050-44100</source>
        <translation>Modifica el format de reproducció: 11025-22050-44100</translation>
    </message>
    <message>
        <source>Modificar la presentación de la función de onda en pantalla: continua-discontinua, líneas...</source>
        <translation>Modifica la presentació de la forma d&apos;ona a la pantalla: contínua-discontínua, línies...</translation>
    </message>
    <message>
        <source>Visualizar a partir de una determinada muestra o un instante de tiempo</source>
        <translation>Visualitza a partir d&apos;una mostra determinada o d&apos;un instant de temps</translation>
    </message>
    <message>
        <source>Seleccionar un intervalo de las muestras visibles mediante su valor</source>
        <translation>Selecciona un interval de les mostres visibles pel seu valor</translation>
    </message>
    <message>
        <source>Se accede al índice de la ayuda en línea</source>
        <translation>S&apos;accedeix a l&apos;índex de l&apos;ajuda en línia</translation>
    </message>
    <message>
        <source>Información sobre el nombre del autor, el título del programa y la versión</source>
        <translation>Informació sobre el nom de l&apos;autor, el títol del programa i la versió</translation>
    </message>
    <message>
        <source>Error número: </source>
        <translation>Error número: </translation>
    </message>
    <message>
        <source>Errors de disk i memòria</source>
        <translation>Errors de disc i memòria</translation>
    </message>
    <message>
        <source>Memoria insuficiente.</source>
        <translation>Memòria insuficient.</translation>
    </message>
    <message>
        <source>Imposible crear el archivo indicado.</source>
        <translation>No es pot crear el fitxer indicat.</translation>
    </message>
    <message>
        <source>Se produce un error durante el proceso de escritura.</source>
        <translation>S&apos;ha produït un error en escriure.</translation>
    </message>
    <message>
        <source>Se produce un error durante el proceso de escritura del TPCMFormato.</source>
        <translation>S&apos;ha produït un error en escriure el format (TPCMFormato).</translation>
    </message>
    <message>
        <source>No es posible abrir el dispositivo de grabación. O no existe, o formato de grabación no soportado</source>
        <translation>No es pot obrir el dispositiu d&apos;enregistrament. O no existeix, o no admet el format d&apos;enregistrament</translation>
    </message>
    <message>
        <source>Se ha terminado la capacidad del disco.</source>
        <translation>El disc és ple.</translation>
    </message>
    <message>
        <source>Imposible leer el archivo indicado.</source>
        <translation>No es pot llegir el fitxer indicat.</translation>
    </message>
    <message>
        <source>Éste no es un archivo RIFF.</source>
        <translation>Aquest no és un fitxer RIFF.</translation>
    </message>
    <message>
        <source>Éste no es un archivo WAVE.</source>
        <translation>Aquest no és un fitxer WAVE.</translation>
    </message>
    <message>
        <source>No encuentro la información de formato, fmt.</source>
        <translation>No trobo la informació de format, fmt.</translation>
    </message>
    <message>
        <source>Se ha producido un error durante el proceso de lectura del formato.</source>
        <translation>S&apos;ha produït un error en llegir el format.</translation>
    </message>
    <message>
        <source>No encuentro la información de sonido, data.</source>
        <translation>No trobo la informació de so, data.</translation>
    </message>
    <message>
        <source>No es posible abrir el dispositivo de reproducción. O no existe, o formato no soportado.</source>
        <translation>No es pot obrir el dispositiu de reproducció. O no existeix, o no admet el format.</translation>
    </message>
    <message>
        <source>Se ha producido un error durante el proceso de lectura del sonido.</source>
        <translation>S&apos;ha produït un error en llegir el so.</translation>
    </message>
    <message>
        <source>No puedo abrir el archivo.</source>
        <translation>No puc obrir el fitxer.</translation>
    </message>
    <message>
        <source>No puedo guardar el archivo.</source>
        <translation>No puc desar el fitxer.</translation>
    </message>
    <message>
        <source>Este archivo no contiene información de sonido.</source>
        <translation>Aquest fitxer no conté informació de so.</translation>
    </message>
    <message>
        <source>No puedo abrir el archivo donde guardar el sonido sintetizado.</source>
        <translation>No puc obrir el fitxer on desar el so sintetitzat.</translation>
    </message>
    <message>
        <source>No puedo grabar el copyright en el archivo de síntesis de sonido.</source>
        <translation>No puc escriure el copyright al fitxer de síntesi de so.</translation>
    </message>
    <message>
        <source>No puedo grabar la información de formato en el archivo de síntesis de sonido.</source>
        <translation>No puc escriure la informació de format al fitxer de síntesi de so.</translation>
    </message>
    <message>
        <source>No puedo grabar los datos en el archivo de síntesis de sonido.</source>
        <translation>No puc escriure les dades al fitxer de síntesi de so.</translation>
    </message>
    <message>
        <source>Insuficiente espacio en disco para poder guardar el sonido a sintetizar. Disminuya el tiempo o libere espacio en el disco.</source>
        <translation>No hi ha prou espai al disc per desar el so que s&apos;ha de sintetitzar. Redueixi el temps o alliberi espai al disc.</translation>
    </message>
    <message>
        <source>El tiempo de síntesis debe de ser mayor que 0.</source>
        <translation>El temps de síntesi ha de ser més gran que 0.</translation>
    </message>
    <message>
        <source>Debe de ser un número mayor o igual que 0.</source>
        <translation>Ha de ser un nombre més gran o igual que 0.</translation>
    </message>
    <message>
        <source>Hay que introducir un número menor que el número total de muestras: </source>
        <translation>Cal introduir un nombre més petit que el nombre total de mostres: </translation>
    </message>
    <message>
        <source>Hay que introducir un número menor que el tiempo total de grabación: </source>
        <translation>Cal introduir un nombre més petit que el temps total d&apos;enregistrament: </translation>
    </message>
    <message>
        <source>Hay que introducir un número menor que el número total de bytes: </source>
        <translation>Cal introduir un nombre més petit que el nombre total de bytes: </translation>
    </message>
    <message>
        <source>Insuficiente espacio en disco para poder guardar el sonido  Libere espacio en el disco.</source>
        <translation>No hi ha prou espai al disc per desar el so. Alliberi espai al disc.</translation>
    </message>
    <message>
        <source>No puedo abrir el archivo origen del sonido a importar.</source>
        <translation>No puc obrir el fitxer d&apos;origen del so que s&apos;ha d&apos;importar.</translation>
    </message>
    <message>
        <source>No puedo abrir el archivo donde guardar el sonido importado</source>
        <translation>No puc obrir el fitxer on desar el so importat</translation>
    </message>
    <message>
        <source>No puedo grabar el copyright en el archivo de importación de sonido</source>
        <translation>No puc escriure el copyright al fitxer d&apos;importació de so</translation>
    </message>
    <message>
        <source>No puedo grabar la información de formato en el archivo de importación de sonido.</source>
        <translation>No puc escriure la informació de format al fitxer d&apos;importació de so.</translation>
    </message>
    <message>
        <source>No puedo grabar los datos en el archivo de importación de sonido.</source>
        <translation>No puc escriure les dades al fitxer d&apos;importació de so.</translation>
    </message>
    <message>
        <source>No dispongo del buffer de memoria necesario para el proceso de importación.</source>
        <translation>No disposo de la memòria intermèdia necessària per a la importació.</translation>
    </message>
    <message>
        <source>No puedo crear el archivo de intercambio para escribir los coeficientes de Fourier.</source>
        <translation>No puc crear el fitxer d&apos;intercanvi per escriure els coeficients de Fourier.</translation>
    </message>
    <message>
        <source>No puedo abrir el archivo de intercambio con los coeficientes de Fourier.</source>
        <translation>No puc obrir el fitxer d&apos;intercanvi amb els coeficients de Fourier.</translation>
    </message>
    <message>
        <source>Debe introducir una función en el cuadro de edición Canal 1</source>
        <translation>Cal introduir una funció al quadre d&apos;edició Canal 1</translation>
    </message>
    <message>
        <source>Debe introducir una función en el cuadro de edición Canal 2</source>
        <translation>Cal introduir una funció al quadre d&apos;edició Canal 2</translation>
    </message>
    <message>
        <source>Error de sintaxis de la función del canal 1</source>
        <translation>Error de sintaxi a la funció del canal 1</translation>
    </message>
    <message>
        <source>Error de sintaxis de la función del canal 2</source>
        <translation>Error de sintaxi a la funció del canal 2</translation>
    </message>
    <message>
        <source>Error de cálculo de la función del canal 1</source>
        <translation>Error de càlcul a la funció del canal 1</translation>
    </message>
    <message>
        <source>Error de cálculo de la función del canal 2</source>
        <translation>Error de càlcul a la funció del canal 2</translation>
    </message>
    <message>
        <source>Proceso de síntesis interrumpido por el usuario</source>
        <translation>Síntesi interrompuda per l&apos;usuari</translation>
    </message>
    <message>
        <source>INFORMACIÓN</source>
        <translation>INFORMACIÓ</translation>
    </message>
    <message>
        <source>ZARPEL</source>
        <translation>ZARPEL</translation>
    </message>
    <message>
        <source>Es necessaria la presencia de un archivo el cual guardar</source>
        <translation>Cal que hi hagi un fitxer per desar</translation>
    </message>
    <message>
        <source>No se puede abandonar el programa durante un proceso de registro de sonido. Parar para salir</source>
        <translation>No es pot sortir del programa mentre s&apos;enregistra un so. Aturi&apos;l per sortir</translation>
    </message>
    <message>
        <source>No se encuentra dispositivo de registro i/o reproducción de audio</source>
        <translation>No es troba cap dispositiu d&apos;enregistrament o reproducció d&apos;àudio</translation>
    </message>
    <message>
        <source>Importar archivo audio sintetizado mediante un lenguaje de programación</source>
        <translation>Importa un fitxer d&apos;àudio sintetitzat amb un llenguatge de programació</translation>
    </message>
    <message>
        <source>Todos los archivos (*.*)</source>
        <translation>Tots els fitxers (*.*)</translation>
    </message>
    <message>
        <source>Audio en forma de onda (*.wav)</source>
        <translation>Àudio en forma d&apos;ona (*.wav)</translation>
    </message>
    <message>
        <source>Abrir archivo audio en forma de onda</source>
        <translation>Obre un fitxer d&apos;àudio en forma d&apos;ona</translation>
    </message>
    <message>
        <source>Audio en forma de onda</source>
        <translation>Àudio en forma d&apos;ona</translation>
    </message>
    <message>
        <source>Almacenar audio en forma de onda</source>
        <translation>Desa l&apos;àudio en forma d&apos;ona</translation>
    </message>
    <message>
        <source> muestras | Y: </source>
        <translation> mostres | Y: </translation>
    </message>
    <message>
        <source> muestras | Tiempo: </source>
        <translation> mostres | Temps: </translation>
    </message>
    <message>
        <source> ms. | Frecuencia: </source>
        <translation> ms. | Freqüència: </translation>
    </message>
    <message>
        <source>Frecuencia precisa: </source>
        <translation>Freqüència precisa: </translation>
    </message>
    <message>
        <source> muestras</source>
        <translation> mostres</translation>
    </message>
    <message>
        <source> muestras | Xf: </source>
        <translation> mostres | Xf: </translation>
    </message>
    <message>
        <source>Tiempo: </source>
        <translation>Temps: </translation>
    </message>
    <message>
        <source> muestras | C1: </source>
        <translation> mostres | C1: </translation>
    </message>
    <message>
        <source>Finalizado el proceso de registro. Se ha ocupado la mitad del espacio disponible en disco.</source>
        <translation>S&apos;ha acabat l&apos;enregistrament: ha ocupat la meitat de l&apos;espai disponible al disc.</translation>
    </message>
    <message>
        <source>Es necesario seleccionar una región de (sólo) uno de los dos canales para calcular los coeficientes de Fourier.</source>
        <translation>Cal seleccionar una regió d&apos;(només) un dels dos canals per calcular els coeficients de Fourier.</translation>
    </message>
    <message>
        <source>Es necesario seleccionar como mínimo un intervalo de 2 muestras.</source>
        <translation>Cal seleccionar com a mínim un interval de 2 mostres.</translation>
    </message>
    <message>
        <source>Abriendo archivo. Calcula pantalla resumen. Si el archivo es grande puede tardar.</source>
        <translation>S&apos;obre el fitxer i es calcula el resum. Si el fitxer és gran, pot trigar.</translation>
    </message>
    <message>
        <source>Registrando sonido a través de micrófono o de la entrada de audio.</source>
        <translation>S&apos;està enregistrant so des del micròfon o de l&apos;entrada d&apos;àudio.</translation>
    </message>
    <message>
        <source>Reproduciendo el sonido.</source>
        <translation>S&apos;està reproduint el so.</translation>
    </message>
    <message>
        <source>Guardando el archivo de sonido en el disco.</source>
        <translation>S&apos;està desant el fitxer de so al disc.</translation>
    </message>
    <message>
        <source>ESC interrumpir. Sintetizando sonido</source>
        <translation>ESC interromp. S&apos;està sintetitzant el so</translation>
    </message>
    <message>
        <source>Calculando ventana resumen</source>
        <translation>S&apos;està calculant el resum</translation>
    </message>
    <message>
        <source>El valor no está en el rango de 1 a 200</source>
        <translation>El valor no és a l&apos;interval d&apos;1 a 200</translation>
    </message>
    <message>
        <source>El valor máximo del eje Y debe ser mayor que 1 y menor que 40000</source>
        <translation>El valor màxim de l&apos;eix Y ha de ser més gran que 1 i més petit que 40000</translation>
    </message>
    <message>
        <source>El valor máximo del eje X debe ser mayor que 1 y menor que 20000</source>
        <translation>El valor màxim de l&apos;eix X ha de ser més gran que 1 i més petit que 20000</translation>
    </message>
    <message>
        <source>Abandonar la aplicación </source>
        <translation>Surt de l&apos;aplicació </translation>
    </message>
    <message>
        <source>Ha habido modificaciones. ¿Desea guardar el archivo?</source>
        <translation>Hi ha hagut modificacions. Vol desar el fitxer?</translation>
    </message>
    <message>
        <source>Questions YES NO CANCEL</source>
        <translation>Preguntes SÍ NO CANCEL·LA</translation>
    </message>
    <message>
        <source>Este archivo tiene un tamaño de muestra no admitido (enteros de 8 a 32 bits, coma flotante de 32 o 64 bits). Bits por muestra: %1</source>
        <translation>Aquest fitxer té una mida de mostra no admesa (enters de 8 a 32 bits, coma flotant de 32 o 64 bits). Bits per mostra: %1</translation>
    </message>
    <message>
        <source>Este archivo tiene más canales de los admitidos (sólo mono o estéreo). Canales: %1</source>
        <translation>Aquest fitxer té més canals dels admesos (només mono o estèreo). Canals: %1</translation>
    </message>
    <message>
        <source>Este archivo tiene una frecuencia de muestreo no admitida (de 1 a 1000000 muestras por segundo). Muestras por segundo: %1</source>
        <translation>Aquest fitxer té una freqüència de mostreig no admesa (d&apos;1 a 1000000 mostres per segon). Mostres per segon: %1</translation>
    </message>
    <message>
        <source>Este archivo no tiene ningún canal de sonido (la información de formato indica 0 canales).</source>
        <translation>Aquest fitxer no té cap canal de so (la informació de format indica 0 canals).</translation>
    </message>
    <message>
        <source>La información de formato, fmt, está incompleta (necesita al menos 16 bytes). Bytes: %1</source>
        <translation>La informació de format, fmt, és incompleta (necessita almenys 16 bytes). Bytes: %1</translation>
    </message>
    <message>
        <source>Convirtiendo el archivo en una copia de trabajo</source>
        <translation>S&apos;està convertint el fitxer en una còpia de treball</translation>
    </message>
    <message>
        <source>Se muestra una copia convertida; el archivo original no cambia. Guardar como conserva la copia.</source>
        <translation>Es mostra una còpia convertida; el fitxer original no canvia. Desa com a conserva la còpia.</translation>
    </message>
    <message>
        <source>No puedo escribir la copia convertida en el archivo de trabajo.</source>
        <translation>No puc escriure la còpia convertida al fitxer de treball.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; no es un valor entero válido.</source>
        <translation>&apos;%1&apos; no és un valor enter vàlid.</translation>
    </message>
    <message>
        <source>El tempo de la partitura (tercera línea) ha de ser mayor que 0.</source>
        <translation>El tempo de la partitura (tercera línia) ha de ser més gran que 0.</translation>
    </message>
    <message>
        <source>La forma de onda de la partitura (primera línea) ha de ser 1 o 2.</source>
        <translation>La forma d&apos;ona de la partitura (primera línia) ha de ser 1 o 2.</translation>
    </message>
    <message>
        <source>La carpeta de trabajo pertenece a otro usuario o otros usuarios pueden escribir en ella; Tarvelo no la usa. Corrija sus permisos o indique otra con TARVELO_DIR: %1</source>
        <translation>La carpeta de treball pertany a un altre usuari o altres usuaris hi poden escriure; Tarvelo no la fa servir. Corregeixi&apos;n els permisos o indiqui&apos;n una altra amb TARVELO_DIR: %1</translation>
    </message>
    <message>
        <source>No puedo crear la carpeta de trabajo. Indique una con TARVELO_DIR: %1</source>
        <translation>No puc crear la carpeta de treball. Indiqui&apos;n una amb TARVELO_DIR: %1</translation>
    </message>
    <message>
        <source>La carpeta de trabajo está dentro de una carpeta que otros usuarios pueden cambiar; Tarvelo no la usa. Indique otra con TARVELO_DIR: %1</source>
        <translation>La carpeta de treball és dins d&apos;una carpeta que altres usuaris poden canviar; Tarvelo no la fa servir. Indiqui&apos;n una altra amb TARVELO_DIR: %1</translation>
    </message>
    <message>
        <source>Se ha encontrado un sonido sin guardar de una sesión anterior que no se cerró normalmente.

Nombre: %1
Fecha: %2
Duración: %3

¿Desea recuperarlo? Sí: lo abre como sonido actual. No: lo borra. Cancelar: lo conserva para la próxima vez.</source>
        <translation>S&apos;ha trobat un so sense desar d&apos;una sessió anterior que no es va tancar normalment.

Nom: %1
Data: %2
Durada: %3

Vol recuperar-lo? Sí: l&apos;obre com a so actual. No: l&apos;esborra. Cancel·la: el conserva per a la propera vegada.</translation>
    </message>
    <message>
        <source>(sin nombre)</source>
        <translation>(sense nom)</translation>
    </message>
    <message>
        <source>El archivo ha cambiado desde que se abrió; se muestra tal como está ahora: %1</source>
        <translation>El fitxer ha canviat des que es va obrir; es mostra tal com és ara: %1</translation>
    </message>
    <message>
        <source>Archivo %1: %2 líneas. Se muestran las %3 primeras; al aceptar se importa el archivo entero.</source>
        <translation>Fitxer %1: %2 línies. Es mostren les %3 primeres; en acceptar s&apos;importa el fitxer sencer.</translation>
    </message>
    <message>
        <source>No puedo leer el archivo de texto.</source>
        <translation>No puc llegir el fitxer de text.</translation>
    </message>
    <message>
        <source>Duración limitada a %1 ms por el tamaño máximo</source>
        <translation>Durada limitada a %1 ms per la mida màxima</translation>
    </message>
    <message>
        <source>Ya existe un archivo llamado %1. ¿Desea reemplazarlo?</source>
        <translation>Ja existeix un fitxer anomenat %1. Vol reemplaçar-lo?</translation>
    </message>
    <message>
        <source>%1 es un enlace simbólico. Por seguridad no se guarda nada a través de un enlace; elija otro nombre.</source>
        <translation>%1 és un enllaç simbòlic. Per seguretat no es desa res a través d&apos;un enllaç; triï un altre nom.</translation>
    </message>
    <message>
        <source>No puedo crear un archivo temporal en la carpeta de %1. No se ha guardado nada y el archivo anterior se conserva tal como estaba.</source>
        <translation>No puc crear un fitxer temporal a la carpeta de %1. No s&apos;ha desat res i el fitxer anterior es conserva tal com era.</translation>
    </message>
    <message>
        <source>%1 no es un archivo normal (es un dispositivo, una tubería o un socket) y no se lee.</source>
        <translation>%1 no és un fitxer normal (és un dispositiu, un conducte o un sòcol) i no es llegeix.</translation>
    </message>
    <message>
        <source>%1 no es un archivo normal (es una carpeta, un dispositivo o una tubería) y no se reemplaza.</source>
        <translation>%1 no és un fitxer normal (és una carpeta, un dispositiu o un conducte) i no es reemplaça.</translation>
    </message>
    <message>
        <source>No reconozco el formato del archivo &apos;%1&apos;: no es un archivo de sonido que sepa leer, o está dañado.</source>
        <translation>No reconec el format del fitxer &apos;%1&apos;: no és un fitxer de so que sàpiga llegir, o està malmès.</translation>
    </message>
    <message>
        <source>El archivo &apos;%1&apos; no contiene ninguna pista de sonido.</source>
        <translation>El fitxer &apos;%1&apos; no conté cap pista de so.</translation>
    </message>
    <message>
        <source>El archivo &apos;%1&apos; contiene sonido en un formato que no sé decodificar: %2.</source>
        <translation>El fitxer &apos;%1&apos; conté so en un format que no sé descodificar: %2.</translation>
    </message>
    <message>
        <source>El archivo &apos;%1&apos; está dañado o cortado: %2.</source>
        <translation>El fitxer &apos;%1&apos; està malmès o tallat: %2.</translation>
    </message>
    <message>
        <source>El archivo &apos;%1&apos; tiene una frecuencia de muestreo no admitida (de 1 a 1000000 muestras por segundo): %2.</source>
        <translation>El fitxer &apos;%1&apos; té una freqüència de mostreig no admesa (d&apos;1 a 1000000 mostres per segon): %2.</translation>
    </message>
    <message>
        <source>El sonido del archivo &apos;%1&apos; es demasiado largo para una copia de trabajo WAV (más de 4 GB).</source>
        <translation>El so del fitxer &apos;%1&apos; és massa llarg per a una còpia de treball WAV (més de 4 GB).</translation>
    </message>
    <message>
        <source>La decodificación del archivo &apos;%1&apos; ha dejado de avanzar y se ha abandonado.</source>
        <translation>La descodificació del fitxer &apos;%1&apos; ha deixat d&apos;avançar i s&apos;ha abandonat.</translation>
    </message>
    <message>
        <source>Decodificación del archivo &apos;%1&apos; interrumpida por el usuario.</source>
        <translation>Descodificació del fitxer &apos;%1&apos; interrompuda per l&apos;usuari.</translation>
    </message>
    <message>
        <source>Decodificando el archivo</source>
        <translation>S&apos;està descodificant el fitxer</translation>
    </message>
    <message>
        <source>Se muestra una copia decodificada; el archivo original no cambia. Guardar como la conserva como WAV.</source>
        <translation>Es mostra una còpia descodificada; el fitxer original no canvia. Desa com a la conserva com a WAV.</translation>
    </message>
    <message>
        <source>Editando el sonido</source>
        <translation>S&apos;està editant el so</translation>
    </message>
    <message>
        <source>Seleccione antes una parte del sonido.</source>
        <translation>Seleccioni abans una part del so.</translation>
    </message>
    <message>
        <source>La selección queda fuera del sonido.</source>
        <translation>La selecció queda fora del so.</translation>
    </message>
    <message>
        <source>Edición interrumpida por el usuario. El sonido queda como estaba.</source>
        <translation>Edició interrompuda per l&apos;usuari. El so queda com era.</translation>
    </message>
    <message>
        <source>El portapapeles de sonido está vacío.</source>
        <translation>El porta-retalls de so és buit.</translation>
    </message>
    <message>
        <source>No puedo leer el sonido a pegar.</source>
        <translation>No puc llegir el so que s&apos;ha d&apos;enganxar.</translation>
    </message>
    <message>
        <source>No puedo escribir el portapapeles de sonido.</source>
        <translation>No puc escriure el porta-retalls de so.</translation>
    </message>
    <message>
        <source>El sonido resultante superaría el tamaño máximo de un archivo WAV.</source>
        <translation>El so resultant superaria la mida màxima d&apos;un fitxer WAV.</translation>
    </message>
    <message>
        <source>La ganancia ha de ser un número entre -100 y 100 dB.</source>
        <translation>El guany ha de ser un nombre entre -100 i 100 dB.</translation>
    </message>
    <message>
        <source>El pico ha de ser un número entre -100 y 0 dBFS.</source>
        <translation>El pic ha de ser un nombre entre -100 i 0 dBFS.</translation>
    </message>
    <message>
        <source>No puedo guardar la selección en el archivo indicado.</source>
        <translation>No puc desar la selecció al fitxer indicat.</translation>
    </message>
    <message>
        <source>Ganancia en dB</source>
        <translation>Guany en dB</translation>
    </message>
    <message>
        <source>Ganancia (dB):</source>
        <translation>Guany (dB):</translation>
    </message>
    <message>
        <source>Normalizar</source>
        <translation>Normalitza</translation>
    </message>
    <message>
        <source>Pico (dBFS):</source>
        <translation>Pic (dBFS):</translation>
    </message>
    <message>
        <source>La grabación se ha interrumpido porque el dispositivo de grabación ha dejado de funcionar. Se conserva lo grabado hasta ese momento.</source>
        <translation>L&apos;enregistrament s&apos;ha interromput perquè el dispositiu d&apos;enregistrament ha deixat de funcionar. Es conserva el que s&apos;ha enregistrat fins aleshores.</translation>
    </message>
    <message>
        <source>No es posible escuchar la entrada. O no existe el dispositivo de grabación, o no admite el formato elegido.</source>
        <translation>No es pot escoltar l&apos;entrada. O no existeix el dispositiu d&apos;enregistrament, o no admet el format triat.</translation>
    </message>
    <message>
        <source>Se ha dejado de escuchar la entrada porque el dispositivo de grabación ha dejado de funcionar.</source>
        <translation>S&apos;ha deixat d&apos;escoltar l&apos;entrada perquè el dispositiu d&apos;enregistrament ha deixat de funcionar.</translation>
    </message>
    <message>
        <source>Grabado: %1 s | Escrito: %2 kB</source>
        <translation>Enregistrat: %1 s | Escrit: %2 kB</translation>
    </message>
    <message>
        <source>No puedo leer el sonido para analizarlo.</source>
        <translation>No puc llegir el so per analitzar-lo.</translation>
    </message>
    <message>
        <source>No puedo escribir el archivo de la imagen.</source>
        <translation>No puc escriure el fitxer de la imatge.</translation>
    </message>
    <message>
        <source>Es necesario seleccionar como mínimo 2 muestras para calcular el espectro.</source>
        <translation>Cal seleccionar com a mínim 2 mostres per calcular l&apos;espectre.</translation>
    </message>
    <message>
        <source>El tamaño de la ventana debe ser una potencia de 2 entre 256 y 65536.</source>
        <translation>La mida de la finestra ha de ser una potència de 2 entre 256 i 65536.</translation>
    </message>
    <message>
        <source>El salto debe estar entre 1 y el tamaño de la ventana.</source>
        <translation>El salt ha de ser entre 1 i la mida de la finestra.</translation>
    </message>
    <message>
        <source>La frecuencia máxima debe ser mayor que 0 y no mayor que la mitad de la frecuencia de muestreo.</source>
        <translation>La freqüència màxima ha de ser més gran que 0 i no més gran que la meitat de la freqüència de mostreig.</translation>
    </message>
    <message>
        <source>En la entrada, %1 hay un número mal formateado.</source>
        <translation>A la línia %1 de l&apos;entrada hi ha un nombre mal formatat.</translation>
    </message>
    <message>
        <source>Nota: %1, %2, mal escrita</source>
        <translation>Nota: %1, %2, mal escrita</translation>
    </message>
    <message>
        <source>Durada: %1, %2, mal escrita</source>
        <translation>Durada: %1, %2, mal escrita</translation>
    </message>
    <message>
        <source>Original: %1 | Copia: %2</source>
        <translation>Original: %1 | Còpia: %2</translation>
    </message>
    <message>
        <source>La línea %1 de la partitura es demasiado larga (más de %2 caracteres); no puedo leerla.</source>
        <translation>La línia %1 de la partitura és massa llarga (més de %2 caràcters); no la puc llegir.</translation>
    </message>
    <message>
        <source>El ancho y el alto de la imagen han de estar entre 1 y 16384 píxeles.</source>
        <translation>L&apos;amplada i l&apos;alçada de la imatge han de ser entre 1 i 16384 píxels.</translation>
    </message>
    <message>
        <source>Xi: %1 muestras</source>
        <translation>Xi: %1 mostres</translation>
    </message>
    <message>
        <source>Xi: %1 muestras | Xf: %2 muestras</source>
        <translation>Xi: %1 mostres | Xf: %2 mostres</translation>
    </message>
    <message>
        <source>Xi: %1 muestras | Y: %2</source>
        <translation>Xi: %1 mostres | Y: %2</translation>
    </message>
    <message>
        <source>Xi: %1 muestras | Y: %2 | Xf: %3 muestras | Y: %4</source>
        <translation>Xi: %1 mostres | Y: %2 | Xf: %3 mostres | Y: %4</translation>
    </message>
    <message>
        <source>Dx: %1 muestras | Tiempo: %2 ms. | Frecuencia: %3 Hz. | %4</source>
        <translation>Dx: %1 mostres | Temps: %2 ms. | Freqüència: %3 Hz. | %4</translation>
    </message>
    <message>
        <source>Dx: %1 muestras | Tiempo: %2 ms. | Frecuencia: %3 Hz. | Frecuencia precisa: %4 Hz. | %5</source>
        <translation>Dx: %1 mostres | Temps: %2 ms. | Freqüència: %3 Hz. | Freqüència precisa: %4 Hz. | %5</translation>
    </message>
    <message>
        <source>Tiempo: %1 ms. | X: %2 muestras | C1: %3</source>
        <translation>Temps: %1 ms. | X: %2 mostres | C1: %3</translation>
    </message>
    <message>
        <source>Tiempo: %1 ms. | X: %2 muestras | C1: %3 | C2: %4</source>
        <translation>Temps: %1 ms. | X: %2 mostres | C1: %3 | C2: %4</translation>
    </message>
    <message>
        <source>Preview | Tiempo: %1 ms. | X: %2 muestras</source>
        <translation>Resum | Temps: %1 ms. | X: %2 mostres</translation>
    </message>
    <message>
        <source>%1 %2 %</source>
        <translation>%1 %2 %</translation>
    </message>
</context>
<context>
    <name>Recuperación</name>
    <message>
        <source>%d/%m/%Y %H:%M</source>
        <translation>%d/%m/%Y %H:%M</translation>
    </message>
</context>
</TS>
