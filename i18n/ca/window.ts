<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>QtWindowServices</name>
    <message>
        <source>Archivos de sonido (*.wav)|*.wav|</source>
        <translation>Fitxers de so (*.wav)|*.wav|</translation>
    </message>
    <message>
        <source>Sonidos</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Abrir archivo de audio  en forma de onda - Tarvelo - Zarpel 96</source>
        <translation>Obre un fitxer d&apos;àudio en forma d&apos;ona - Tarvelo - Zarpel 96</translation>
    </message>
    <message>
        <source>Archivo texto (*.txt)|*.txt|Todo tipo de archivo (*.*)|*.*|</source>
        <translation>Fitxer de text (*.txt)|*.txt|Tots els fitxers (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Importar archivo de audio sintetizado mediante un lenguaje de programación - Tarvelo - Zarpel 96</source>
        <translation>Importa un fitxer d&apos;àudio sintetitzat mitjançant un llenguatge de programació - Tarvelo - Zarpel 96</translation>
    </message>
    <message>
        <source>Almacenar audio en forma de onda - Tarvelo - Zarpel 96</source>
        <translation>Desa l&apos;àudio en forma d&apos;ona - Tarvelo - Zarpel 96</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: tarvelo [ARCHIVO.wav | NOABOUT | --manual]
La ventana del programa para enseñar el sonido (su interfaz está en español, inglés o catalán).

  ARCHIVO.wav  abre este sonido tras el cuadro Acerca de
  NOABOUT      arranca sin el cuadro Acerca de
  --manual     arranca con el manual abierto (como lo abre F1)
  --version    escribe la versión y termina

tarvelo-cli ejecuta el mismo motor desde scripts; véase tarvelo-cli --help.
</source>
        <translation>Ús: tarvelo [FITXER.wav | NOABOUT | --manual]
La finestra del programa per ensenyar el so (la seva interfície és en castellà, anglès o català).

  FITXER.wav   obre aquest so després del quadre Quant a
  NOABOUT      arrenca sense el quadre Quant a
  --manual     arrenca amb el manual obert (com l&apos;obre F1)
  --version    escriu la versió i acaba

tarvelo-cli executa el mateix motor des de scripts; vegeu tarvelo-cli --help.
</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::EditLevelDialog</name>
    <message>
        <source>El nivel en decibelios, con coma o punto decimal</source>
        <translation>El nivell en decibels, amb coma o punt decimal</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::EditMenu</name>
    <message>
        <source>Cor&amp;tar</source>
        <translation>Re&amp;talla</translation>
    </message>
    <message>
        <source>Copiar &amp;sonido</source>
        <translation>Copia el &amp;so</translation>
    </message>
    <message>
        <source>&amp;Pegar</source>
        <translation>&amp;Enganxa</translation>
    </message>
    <message>
        <source>&amp;Eliminar</source>
        <translation>E&amp;limina</translation>
    </message>
    <message>
        <source>&amp;Recortar a la selección</source>
        <translation>Es&amp;capça a la selecció</translation>
    </message>
    <message>
        <source>Si&amp;lenciar</source>
        <translation>Sile&amp;ncia</translation>
    </message>
    <message>
        <source>&amp;Fundido de entrada</source>
        <translation>&amp;Fosa d&apos;entrada</translation>
    </message>
    <message>
        <source>F&amp;undido de salida</source>
        <translation>Fosa de sort&amp;ida</translation>
    </message>
    <message>
        <source>&amp;Ganancia en dB…</source>
        <translation>&amp;Guany en dB…</translation>
    </message>
    <message>
        <source>&amp;Normalizar…</source>
        <translation>N&amp;ormalitza…</translation>
    </message>
    <message>
        <source>&amp;Invertir</source>
        <translation>In&amp;verteix</translation>
    </message>
    <message>
        <source>Guardar selección &amp;como…</source>
        <translation>Des&amp;a la selecció com a…</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::ExportPictureDialog</name>
    <message>
        <source>Exportar imagen</source>
        <translation>Exporta la imatge</translation>
    </message>
    <message>
        <source>&amp;Examinar...</source>
        <translation>&amp;Examina...</translation>
    </message>
    <message>
        <source>&amp;Archivo:</source>
        <translation>&amp;Fitxer:</translation>
    </message>
    <message>
        <source>&amp;Tipo:</source>
        <translation>&amp;Tipus:</translation>
    </message>
    <message>
        <source> píxeles</source>
        <translation> píxels</translation>
    </message>
    <message>
        <source>A&amp;ncho:</source>
        <translation>A&amp;mplada:</translation>
    </message>
    <message>
        <source>A&amp;lto:</source>
        <translation>A&amp;lçada:</translation>
    </message>
    <message>
        <source>El archivo de la imagen; sin la extensión del tipo elegido, se le añade</source>
        <translation>El fitxer de la imatge; si no té l&apos;extensió del tipus triat, se li afegeix</translation>
    </message>
    <message>
        <source>Elige el archivo de la imagen en un diálogo de archivos</source>
        <translation>Tria el fitxer de la imatge en un diàleg de fitxers</translation>
    </message>
    <message>
        <source>PNG: una imagen de píxeles; SVG: un dibujo vectorial</source>
        <translation>PNG: una imatge de píxels; SVG: un dibuix vectorial</translation>
    </message>
    <message>
        <source>El ancho de la imagen en píxeles</source>
        <translation>L&apos;amplada de la imatge en píxels</translation>
    </message>
    <message>
        <source>El alto de la imagen en píxeles</source>
        <translation>L&apos;alçada de la imatge en píxels</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Imagen SVG (*.svg)</source>
        <translation>Imatge SVG (*.svg)</translation>
    </message>
    <message>
        <source>Imagen PNG (*.png)</source>
        <translation>Imatge PNG (*.png)</translation>
    </message>
    <message>
        <source>Escribe la imagen en el archivo</source>
        <translation>Escriu la imatge al fitxer</translation>
    </message>
    <message>
        <source>Cierra el cuadro sin escribir nada</source>
        <translation>Tanca el quadre sense escriure res</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::HelpWindow</name>
    <message>
        <source>Ayuda de Tarvelo</source>
        <translation>Ajuda de Tarvelo</translation>
    </message>
    <message>
        <source>&amp;Buscar:</source>
        <translation>&amp;Cerca:</translation>
    </message>
    <message>
        <source>una palabra del manual</source>
        <translation>una paraula del manual</translation>
    </message>
    <message>
        <source>Muestra en la lista las páginas que contienen la palabra y la marca en la página (Alt+B)</source>
        <translation>Mostra a la llista les pàgines que contenen la paraula i la marca a la pàgina (Alt+C)</translation>
    </message>
    <message>
        <source>Contenido: pulse una página para leerla</source>
        <translation>Contingut: feu clic en una pàgina per llegir-la</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Contingut</translation>
    </message>
    <message>
        <source>Página del manual</source>
        <translation>Pàgina del manual</translation>
    </message>
    <message>
        <source>El texto de la página; Tab recorre sus enlaces</source>
        <translation>El text de la pàgina; Tab en recorre els enllaços</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::TFormAbout</name>
    <message>
        <source>Acerca de Tarvelo</source>
        <translation>Quant a Tarvelo</translation>
    </message>
    <message>
        <source>Tarvelo, versión 1: un diapasón y la onda que produce. Un clic, Intro o Escape cierra el cuadro.</source>
        <translation>Tarvelo, versió 1: un diapasó i l&apos;ona que produeix. Un clic, Retorn o Esc tanca el quadre.</translation>
    </message>
    <message>
        <source>La versión del programa</source>
        <translation>La versió del programa</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::TFormPrincipal</name>
    <message>
        <source>&amp;Nuevo</source>
        <translation>&amp;Nou</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Obre</translation>
    </message>
    <message>
        <source>&amp;Importar archivo no WAV</source>
        <translation>&amp;Importa un fitxer no WAV</translation>
    </message>
    <message>
        <source>&amp;Guardar como</source>
        <translation>&amp;Anomena i desa</translation>
    </message>
    <message>
        <source>Im&amp;primir</source>
        <translation>Im&amp;primeix</translation>
    </message>
    <message>
        <source>&amp;Copiar en el portapapeles</source>
        <translation>&amp;Copia al porta-retalls</translation>
    </message>
    <message>
        <source>Ejecutar: nuevo Tarvelo</source>
        <translation>Executa: un Tarvelo nou</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>Sonido mediante funciones &amp;matemáticas</source>
        <translation>So mitjançant funcions &amp;matemàtiques</translation>
    </message>
    <message>
        <source>Sonido mediante &amp;parciales</source>
        <translation>So mitjançant &amp;parcials</translation>
    </message>
    <message>
        <source>Canción a partir de una partitura textual</source>
        <translation>Cançó a partir d&apos;una partitura textual</translation>
    </message>
    <message>
        <source>Cálculo coeficientes de Fourier</source>
        <translation>Càlcul de coeficients de Fourier</translation>
    </message>
    <message>
        <source>de &amp;presentación</source>
        <translation>de &amp;presentació</translation>
    </message>
    <message>
        <source>Ir a muestra nº</source>
        <translation>Vés a la mostra núm.</translation>
    </message>
    <message>
        <source>&amp;Registrar</source>
        <translation>&amp;Enregistra</translation>
    </message>
    <message>
        <source>Reproducir &amp;toda la grabación</source>
        <translation>Reprodueix &amp;tot l&apos;enregistrament</translation>
    </message>
    <message>
        <source>Reproducir &amp;a partir de aquí</source>
        <translation>Reprodueix &amp;a partir d&apos;aquí</translation>
    </message>
    <message>
        <source>Reproducir &amp;selección resumen</source>
        <translation>Reprodueix la &amp;selecció del resum</translation>
    </message>
    <message>
        <source>Reproducir en bucle</source>
        <translation>Reprodueix en bucle</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Atura</translation>
    </message>
    <message>
        <source>Escuchar la entrada</source>
        <translation>Escolta l&apos;entrada</translation>
    </message>
    <message>
        <source>&amp;Acerca de Tarvelo</source>
        <translation>&amp;Quant a Tarvelo</translation>
    </message>
    <message>
        <source>&amp;Ayuda</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>Espectro</source>
        <translation>Espectre</translation>
    </message>
    <message>
        <source>Espectrograma</source>
        <translation>Espectrograma</translation>
    </message>
    <message>
        <source>Altura tonal</source>
        <translation>Alçada tonal</translation>
    </message>
    <message>
        <source>Parámetros del espectrograma...</source>
        <translation>Paràmetres de l&apos;espectrograma...</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Desfés</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Refés</translation>
    </message>
    <message>
        <source>Espacio</source>
        <translation>Espai</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>&amp;Edició</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;Visualitza</translation>
    </message>
    <message>
        <source>Exportar imagen…</source>
        <translation>Exporta la imatge…</translation>
    </message>
    <message>
        <source>&amp;Sintetizar</source>
        <translation>&amp;Sintetitza</translation>
    </message>
    <message>
        <source>&amp;Análisis</source>
        <translation>&amp;Anàlisi</translation>
    </message>
    <message>
        <source>&amp;Opciones</source>
        <translation>&amp;Opcions</translation>
    </message>
    <message>
        <source>&amp;Gravadora</source>
        <translation>&amp;Gravadora</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Vista del sonido</source>
        <translation>Vista del so</translation>
    </message>
    <message>
        <source>La forma de onda de cada canal, con el resumen del sonido entero encima. Mayúsculas y una flecha mueven el final de la selección una columna, con Ctrl una décima de la vista; Escape la quita. La lectura de la selección se dice al cambiar.</source>
        <translation>La forma d&apos;ona de cada canal, amb el resum de tot el so a sobre. Majúscules i una fletxa mouen el final de la selecció una columna, amb Ctrl una desena part de la vista; Esc la treu. La lectura de la selecció es diu quan canvia.</translation>
    </message>
    <message>
        <source>Menú principal</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>Las órdenes del programa; Alt y la letra subrayada abren cada menú</source>
        <translation>Les ordres del programa; Alt i la lletra subratllada obren cada menú</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Según el sistema</source>
        <translation>Segons el sistema</translation>
    </message>
    <message>
        <source>El idioma elegido se usará la próxima vez que abra Tarvelo.</source>
        <translation>L&apos;idioma triat s&apos;utilitzarà la propera vegada que obri Tarvelo.</translation>
    </message>
    <message>
        <source>Barra de herramientas</source>
        <translation>Barra d&apos;eines</translation>
    </message>
    <message>
        <source>Botones de las órdenes más usadas; cada una está también en los menús</source>
        <translation>Botons de les ordres més usades; cadascuna també és als menús</translation>
    </message>
    <message>
        <source>Opciones de presentación</source>
        <translation>Opcions de presentació</translation>
    </message>
    <message>
        <source>Barra de estado</source>
        <translation>Barra d&apos;estat</translation>
    </message>
    <message>
        <source>Las dos líneas de estado del programa</source>
        <translation>Les dues línies d&apos;estat del programa</translation>
    </message>
    <message>
        <source>La lectura del puntero o de la selección, o lo que el programa está haciendo y su progreso</source>
        <translation>La lectura del punter o de la selecció, o el que fa el programa i el seu progrés</translation>
    </message>
    <message>
        <source>La segunda línea de la lectura de la selección: duración, frecuencia y nota; o el detalle de la tarea</source>
        <translation>La segona línia de la lectura de la selecció: durada, freqüència i nota; o el detall de la tasca</translation>
    </message>
    <message>
        <source>Línea de estado %1</source>
        <translation>Línia d&apos;estat %1</translation>
    </message>
    <message>
        <source>Línea de estado %1: %2</source>
        <translation>Línia d&apos;estat %1: %2</translation>
    </message>
    <message>
        <source>Vista del sonido: %1</source>
        <translation>Vista del so: %1</translation>
    </message>
</context>
</TS>
