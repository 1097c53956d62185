<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DrumMapping</name>
    <message>
        <source>a free key</source>
        <translation>una tecla libre</translation>
    </message>
    <message>
        <source>%1 from the name %2</source>
        <translation>%1 por el nombre %2</translation>
    </message>
    <message>
        <source>%1 %2: KEY %3 (%4) %5</source>
        <translation>%1 %2: KEY %3 (%4) %5</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>its format (%1-bit, %2 channels) cannot be imported</source>
        <translation>su formato (%1 bits, %2 canales) no se puede importar</translation>
    </message>
    <message>
        <source>it is too long (%1 frames)</source>
        <translation>es demasiado largo (%1 fotogramas)</translation>
    </message>
    <message>
        <source>region %1</source>
        <translation>región %1</translation>
    </message>
    <message>
        <source>it names no sample</source>
        <translation>no indica ninguna muestra</translation>
    </message>
    <message>
        <source>it is no readable GigaStudio file: %1</source>
        <translation>no es un archivo GigaStudio legible: %1</translation>
    </message>
    <message>
        <source>it is no readable DLS file: %1</source>
        <translation>no es un archivo DLS legible: %1</translation>
    </message>
    <message>
        <source>it holds no instrument</source>
        <translation>no contiene ningún instrumento</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is a FIFO (a named pipe), not a file</source>
        <translation>es una FIFO (una tubería con nombre), no un archivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones of other velocity layers (the layer holding velocity %1, else the loudest, is kept)</source>
        <translation>
            <numerusform>omitida: %n zona de otras capas de velocidad (se conserva la capa que contiene la velocidad %1 o, si no, la más fuerte)</numerusform>
            <numerusform>omitidas: %n zonas de otras capas de velocidad (se conserva la capa que contiene la velocidad %1 o, si no, la más fuerte)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones of later round robins (the first is kept)</source>
        <translation>
            <numerusform>omitida: %n zona de round robins posteriores (se conserva el primero)</numerusform>
            <numerusform>omitidas: %n zonas de round robins posteriores (se conserva el primero)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones played on key release</source>
        <translation>
            <numerusform>omitida: %n zona que suena al soltar la tecla</numerusform>
            <numerusform>omitidas: %n zonas que suenan al soltar la tecla</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones that cannot be imported as the file gives them (each reason in the full report)</source>
        <translation>
            <numerusform>omitida: %n zona que no se puede importar tal como la da el archivo (cada motivo en el informe completo)</numerusform>
            <numerusform>omitidas: %n zonas que no se pueden importar tal como las da el archivo (cada motivo en el informe completo)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones whose every key a zone nearer in pitch plays</source>
        <translation>
            <numerusform>omitida: %n zona cuyas teclas toca todas una zona más cercana en altura</numerusform>
            <numerusform>omitidas: %n zonas cuyas teclas toca todas una zona más cercana en altura</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones sounding with another over the same keys from the same root (one zone plays each key)</source>
        <translation>
            <numerusform>omitida: %n zona que suena con otra en las mismas teclas desde la misma nota raíz (una sola zona toca cada tecla)</numerusform>
            <numerusform>omitidas: %n zonas que suenan con otra en las mismas teclas desde la misma nota raíz (una sola zona toca cada tecla)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones beyond the kit&apos;s slots (their neighbours play their keys)</source>
        <translation>
            <numerusform>omitida: %n zona más allá de las ranuras del kit (sus vecinas tocan sus teclas)</numerusform>
            <numerusform>omitidas: %n zonas más allá de las ranuras del kit (sus vecinas tocan sus teclas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones whose sample cannot be read</source>
        <translation>
            <numerusform>omitida: %n zona cuya muestra no se puede leer</numerusform>
            <numerusform>omitidas: %n zonas cuya muestra no se puede leer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>changed: %n zones play unlooped (the loop lies outside the part of the sample played)</source>
        <translation>
            <numerusform>cambiada: %n zona suena sin bucle (el bucle cae fuera de la parte de la muestra que suena)</numerusform>
            <numerusform>cambiadas: %n zonas suenan sin bucle (el bucle cae fuera de la parte de la muestra que suena)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>changed: %n zones with FINE 0 (the tuning takes KEY outside the keyboard)</source>
        <translation>
            <numerusform>cambiada: %n zona con FINE 0 (la afinación llevaría KEY fuera del teclado)</numerusform>
            <numerusform>cambiadas: %n zonas con FINE 0 (la afinación llevaría KEY fuera del teclado)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>changed: %n slots play unlooped (the loops of the zones mixed into it do not line up)</source>
        <translation>
            <numerusform>cambiada: %n ranura suena sin bucle (los bucles de las zonas mezcladas en ella no coinciden)</numerusform>
            <numerusform>cambiadas: %n ranuras suenan sin bucle (los bucles de las zonas mezcladas en ellas no coinciden)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>keys transposed by at most %n semitones, at %1</source>
        <translation>
            <numerusform>teclas transportadas como mucho %n semitono, en %1</numerusform>
            <numerusform>teclas transportadas como mucho %n semitonos, en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>stereo: %1 of the %2 slots</source>
        <translation>estéreo: %1 de las %2 ranuras</translation>
    </message>
    <message numerus="yes">
        <source>and %n more findings: the full report lists them (%1 lines)</source>
        <translation>
            <numerusform>y %n hallazgo más: el informe completo lo enumera (%1 líneas)</numerusform>
            <numerusform>y %n hallazgos más: el informe completo los enumera (%1 líneas)</numerusform>
        </translation>
    </message>
    <message>
        <source>its sample rate of %1 Hz lies outside 1 Hz to 384 kHz</source>
        <translation>su frecuencia de muestreo de %1 Hz está fuera del rango de 1 Hz a 384 kHz</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: its loop lies outside its part of the sample and is left out</source>
        <translation>%1: su bucle cae fuera de su parte de la muestra y se omite</translation>
    </message>
    <message>
        <source>its sample cannot be read: %1</source>
        <translation>su muestra no se puede leer: %1</translation>
    </message>
    <message>
        <source>its sample holds no frames</source>
        <translation>su muestra no contiene fotogramas</translation>
    </message>
    <message>
        <source>its part of the sample is empty</source>
        <translation>su parte de la muestra está vacía</translation>
    </message>
    <message>
        <source>it sounds more than ten octaves from its slot&apos;s pitch</source>
        <translation>suena a más de diez octavas de la altura de su ranura</translation>
    </message>
    <message>
        <source>taken to its slot&apos;s pitch it would play longer than a slot may hold</source>
        <translation>llevado a la altura de su ranura sonaría más tiempo del que cabe en una ranura</translation>
    </message>
    <message>
        <source> it has no zones</source>
        <translation> no tiene zonas</translation>
    </message>
    <message numerus="yes">
        <source>and %n zones more</source>
        <translation>
            <numerusform>y %n zona más</numerusform>
            <numerusform>y %n zonas más</numerusform>
        </translation>
    </message>
    <message>
        <source>keys %1-%2 of %3</source>
        <translation>teclas %1-%2 de %3</translation>
    </message>
    <message>
        <source>%1: its tuning of %2 cents takes KEY outside the keyboard; FINE is left at 0</source>
        <translation>%1: su afinación de %2 cents lleva KEY fuera del teclado; FINE se queda en 0</translation>
    </message>
    <message>
        <source>%1: left out: %2</source>
        <translation>%1: omitida: %2</translation>
    </message>
    <message>
        <source>%1: sounds with %2 over keys %3-%4; mixed into its slot at its own pitch, level and pan</source>
        <translation>%1: suena con %2 en las teclas %3-%4; mezclada en su ranura con su propia altura, nivel y panorama</translation>
    </message>
    <message>
        <source>%1 and its layers (keys %2-%3)</source>
        <translation>%1 y sus capas (teclas %2-%3)</translation>
    </message>
    <message>
        <source>%1: play unlooped: %2</source>
        <translation>%1: suenan sin bucle: %2</translation>
    </message>
    <message>
        <source>%1: together they exceed full scale; the mix is scaled down %2</source>
        <translation>%1: juntas superan el fondo de escala; la mezcla se reduce %2</translation>
    </message>
    <message>
        <source>%1, VOLUME raised %2</source>
        <translation>%1, VOLUME subido %2</translation>
    </message>
    <message>
        <source>%1; the slot plays %2 below the preset</source>
        <translation>%1; la ranura suena %2 por debajo del preset</translation>
    </message>
    <message>
        <source>there is no preset %1</source>
        <translation>no hay ningún preset %1</translation>
    </message>
    <message>
        <source>the import was cancelled</source>
        <translation>la importación se canceló</translation>
    </message>
    <message>
        <source>the WAV file %1 cannot be written: %2</source>
        <translation>el archivo WAV %1 no se puede escribir: %2</translation>
    </message>
    <message>
        <source>no zone of preset &quot;%1&quot; could be imported:%2</source>
        <translation>no se pudo importar ninguna zona del preset «%1»:%2</translation>
    </message>
    <message>
        <source>the MSP file %1 cannot be written: %2</source>
        <translation>el archivo MSP %1 no se puede escribir: %2</translation>
    </message>
    <message>
        <source>their loops run over %1 and %2 frames</source>
        <translation>sus bucles duran %1 y %2 fotogramas</translation>
    </message>
    <message>
        <source>a layer that does not loop sounds on into the loop of another</source>
        <translation>una capa sin bucle sigue sonando dentro del bucle de otra</translation>
    </message>
    <message>
        <source>their loop would end beyond the longest sound a slot may hold</source>
        <translation>su bucle terminaría más allá del sonido más largo que cabe en una ranura</translation>
    </message>
    <message>
        <source>%1, %2, %3 shared by several kits (%4 saved)</source>
        <translation>%1, %2, %3 compartidos por varios kits (%4 ahorradas)</translation>
    </message>
    <message numerus="yes">
        <source>%n kits written</source>
        <translation>
            <numerusform>%n kit escrito</numerusform>
            <numerusform>%n kits escritos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n WAV files written</source>
        <translation>
            <numerusform>%n archivo WAV escrito</numerusform>
            <numerusform>%n archivos WAV escritos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n copies</source>
        <translation>
            <numerusform>%n copia</numerusform>
            <numerusform>%n copias</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; cancelled before the last presets</source>
        <translation>%1; cancelado antes de los últimos presets</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>its kind is not known: SoundFont (.sf2, .sf3), SFZ (.sfz), DLS (.dls) and GigaStudio (.gig) files can be imported</source>
        <translation>su tipo no se conoce: se pueden importar archivos SoundFont (.sf2, .sf3), SFZ (.sfz), DLS (.dls) y GigaStudio (.gig)</translation>
    </message>
    <message>
        <source>its points %1 to %2 lie outside the file&apos;s sample data</source>
        <translation>sus puntos %1 a %2 caen fuera de los datos de muestra del archivo</translation>
    </message>
    <message>
        <source>its sample data is cut short</source>
        <translation>sus datos de muestra están truncados</translation>
    </message>
    <message>
        <source>its bytes %1 to %2 lie outside the file&apos;s sample data</source>
        <translation>sus bytes %1 a %2 caen fuera de los datos de muestra del archivo</translation>
    </message>
    <message>
        <source>zone %1 (instrument &quot;%2&quot;)</source>
        <translation>zona %1 (instrumento «%2»)</translation>
    </message>
    <message>
        <source>it is no readable SoundFont: %1</source>
        <translation>no es un SoundFont legible: %1</translation>
    </message>
    <message>
        <source>it holds no preset</source>
        <translation>no contiene ningún preset</translation>
    </message>
    <message>
        <source>it is longer than the %1 bytes left for the instrument&apos;s text</source>
        <translation>es más largo que los %1 bytes que quedan para el texto del instrumento</translation>
    </message>
    <message>
        <source>region at %1 line %2</source>
        <translation>región en %1, línea %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no number</source>
        <translation>%1 «%2» no es un número</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no number from -100 to 100</source>
        <translation>%1 «%2» no es un número de -100 a 100</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no whole number from %3 to %4</source>
        <translation>%1 «%2» no es un número entero de %3 a %4</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no key</source>
        <translation>%1 «%2» no es una tecla</translation>
    </message>
    <message>
        <source>its sample &quot;%1&quot; is a built-in waveform, not a file</source>
        <translation>su muestra «%1» es una forma de onda integrada, no un archivo</translation>
    </message>
    <message>
        <source>its sample file &quot;%1&quot; is missing</source>
        <translation>falta su archivo de muestra «%1»</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no frame number</source>
        <translation>%1 «%2» no es un número de fotograma</translation>
    </message>
    <message>
        <source>it is switched off (end=-1)</source>
        <translation>está desactivada (end=-1)</translation>
    </message>
    <message>
        <source>its end is not after its offset</source>
        <translation>su final no está después de su offset</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is unknown</source>
        <translation>%1 «%2» es desconocido</translation>
    </message>
    <message>
        <source>opcodes not imported: %1</source>
        <translation>opcodes no importados: %1</translation>
    </message>
    <message>
        <source>headers not imported: %1</source>
        <translation>cabeceras no importadas: %1</translation>
    </message>
    <message>
        <source>files included again, read the first time only: %1</source>
        <translation>archivos incluidos otra vez, leídos solo la primera vez: %1</translation>
    </message>
    <message>
        <source>%1 is included more than %2 levels deep</source>
        <translation>%1 está incluido a más de %2 niveles de profundidad</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>%1 includes itself</source>
        <translation>%1 se incluye a sí mismo</translation>
    </message>
    <message>
        <source>it has %1 channels; only mono and stereo can be imported</source>
        <translation>tiene %1 canales; solo se pueden importar mono y estéreo</translation>
    </message>
    <message>
        <source>it is too long or has no sample rate</source>
        <translation>es demasiado largo o no tiene frecuencia de muestreo</translation>
    </message>
    <message>
        <source>its left half plays at %1 Hz, its right half at %2 Hz</source>
        <translation>su mitad izquierda suena a %1 Hz y la derecha a %2 Hz</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1: left and right halves of one sound, joined into a stereo sample</source>
        <translation>%1: mitades izquierda y derecha de un mismo sonido, unidas en una muestra estéreo</translation>
    </message>
    <message>
        <source>its Ogg Vorbis stream cannot be read: %1</source>
        <translation>su flujo Ogg Vorbis no se puede leer: %1</translation>
    </message>
    <message>
        <source>its Ogg Vorbis stream has %1 channels, not one</source>
        <translation>su flujo Ogg Vorbis tiene %1 canales, no uno</translation>
    </message>
    <message>
        <source>its Ogg Vorbis stream decodes to more than %1 points</source>
        <translation>su flujo Ogg Vorbis se decodifica en más de %1 puntos</translation>
    </message>
    <message>
        <source>its Ogg Vorbis stream holds no sound</source>
        <translation>su flujo Ogg Vorbis no contiene sonido</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>it plays on key release</source>
        <translation>suena al soltar la tecla</translation>
    </message>
    <message>
        <source>round robin %1 of %2; the first is kept</source>
        <translation>round robin %1 de %2; se conserva el primero</translation>
    </message>
    <message>
        <source>its key or velocity range is empty</source>
        <translation>su rango de teclas o de velocidad está vacío</translation>
    </message>
    <message>
        <source>velocities %1-%2: only the layer holding velocity %3 is kept</source>
        <translation>velocidades %1-%2: solo se conserva la capa que contiene la velocidad %3</translation>
    </message>
    <message>
        <source>velocities %1-%2: only the loudest layer is kept</source>
        <translation>velocidades %1-%2: solo se conserva la capa más fuerte</translation>
    </message>
    <message>
        <source>every key of it is played by a zone nearer in pitch</source>
        <translation>cada una de sus teclas la toca una zona más cercana en altura</translation>
    </message>
    <message>
        <source>it sounds with another zone over the same keys from the same root; one zone plays each key</source>
        <translation>suena con otra zona en las mismas teclas desde la misma nota raíz; una sola zona toca cada tecla</translation>
    </message>
    <message>
        <source>keys %1-%2: more than %3 zones; its neighbours play its keys</source>
        <translation>teclas %1-%2: más de %3 zonas; sus vecinas tocan sus teclas</translation>
    </message>
    <message>
        <source>its colh chunk is missing</source>
        <translation>falta su bloque colh</translation>
    </message>
    <message>
        <source>its pool table (ptbl chunk) is missing</source>
        <translation>falta su tabla de pool (bloque ptbl)</translation>
    </message>
    <message>
        <source>its lists nest too deep</source>
        <translation>sus listas se anidan demasiado</translation>
    </message>
    <message>
        <source>its %1 runs past the end of the file</source>
        <translation>su %1 se sale del final del archivo</translation>
    </message>
    <message>
        <source>its %1 runs past the end of its %2 list</source>
        <translation>su %1 se sale del final de su lista %2</translation>
    </message>
    <message>
        <source>a LIST chunk is too short for its type</source>
        <translation>un bloque LIST es demasiado corto para su tipo</translation>
    </message>
    <message>
        <source>a region holds more than 256 dimension regions</source>
        <translation>una región contiene más de 256 regiones de dimensión</translation>
    </message>
    <message>
        <source>a sample (wave list) has no data chunk</source>
        <translation>una muestra (lista wave) no tiene bloque data</translation>
    </message>
    <message>
        <source>an instrument header (insh chunk) is too short</source>
        <translation>una cabecera de instrumento (bloque insh) es demasiado corta</translation>
    </message>
    <message>
        <source>a wave link (wlnk chunk) is too short</source>
        <translation>un enlace de onda (bloque wlnk) es demasiado corto</translation>
    </message>
    <message>
        <source>its pool table (ptbl chunk)</source>
        <translation>su tabla de pool (bloque ptbl)</translation>
    </message>
    <message numerus="yes">
        <source>%1 counts %n samples but holds fewer</source>
        <translation>
            <numerusform>%1 cuenta %n muestra pero contiene menos</numerusform>
            <numerusform>%1 cuenta %n muestras pero contiene menos</numerusform>
        </translation>
    </message>
    <message>
        <source>a sampler chunk (wsmp)</source>
        <translation>un bloque de sampler (wsmp)</translation>
    </message>
    <message numerus="yes">
        <source>%1 counts %n loops but holds fewer</source>
        <translation>
            <numerusform>%1 cuenta %n bucle pero contiene menos</numerusform>
            <numerusform>%1 cuenta %n bucles pero contiene menos</numerusform>
        </translation>
    </message>
    <message>
        <source>an articulation chunk (%1)</source>
        <translation>un bloque de articulación (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%1 counts %n connections but holds fewer</source>
        <translation>
            <numerusform>%1 cuenta %n conexión pero contiene menos</numerusform>
            <numerusform>%1 cuenta %n conexiones pero contiene menos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is too short</source>
        <translation>%1 es demasiado corto</translation>
    </message>
    <message>
        <source>a region header (rgnh chunk) is too short</source>
        <translation>una cabecera de región (bloque rgnh) es demasiado corta</translation>
    </message>
    <message>
        <source>a region&apos;s keys %1 to %2 lie outside 0 to 127</source>
        <translation>las teclas %1 a %2 de una región caen fuera de 0 a 127</translation>
    </message>
    <message>
        <source>a sample&apos;s format (fmt chunk) is too short</source>
        <translation>el formato de una muestra (bloque fmt) es demasiado corto</translation>
    </message>
    <message>
        <source>a sample&apos;s format gives no bytes to a frame</source>
        <translation>el formato de una muestra no da bytes a un fotograma</translation>
    </message>
    <message>
        <source>a region&apos;s link chunk (3lnk) is too short</source>
        <translation>el bloque de enlace (3lnk) de una región es demasiado corto</translation>
    </message>
    <message>
        <source>a region&apos;s link chunk (3lnk) counts %1 dimension regions but holds %2</source>
        <translation>el bloque de enlace (3lnk) de una región cuenta %1 regiones de dimensión pero contiene %2</translation>
    </message>
    <message>
        <source>a region&apos;s dimension has more zones than its bits hold</source>
        <translation>una dimensión de una región tiene más zonas de las que caben en sus bits</translation>
    </message>
    <message>
        <source>a region&apos;s dimensions address dimension regions it lacks</source>
        <translation>las dimensiones de una región apuntan a regiones de dimensión que le faltan</translation>
    </message>
    <message>
        <source>a region links to sample %1 of a pool table of %2</source>
        <translation>una región enlaza con la muestra %1 de una tabla de pool de %2</translation>
    </message>
    <message>
        <source>%1 list</source>
        <translation>lista %1</translation>
    </message>
    <message>
        <source>%1 chunk</source>
        <translation>bloque %1</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <source>it is no DLS file (no RIFF DLS header)</source>
        <translation>no es un archivo DLS (no tiene cabecera RIFF DLS)</translation>
    </message>
    <message>
        <source>it is cut short: its header gives %1 bytes, the file holds %2</source>
        <translation>está truncado: su cabecera indica %1 bytes, el archivo contiene %2</translation>
    </message>
    <message>
        <source>its %1 table points outside the next table</source>
        <translation>su tabla de %1 apunta fuera de la tabla siguiente</translation>
    </message>
    <message>
        <source>it is no SoundFont (no RIFF sfbk header)</source>
        <translation>no es un SoundFont (no tiene cabecera RIFF sfbk)</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>está truncado</translation>
    </message>
    <message>
        <source>its %1 chunk runs past the end of the file</source>
        <translation>su bloque %1 se sale del final del archivo</translation>
    </message>
    <message>
        <source>a chunk of its %1 list runs past the list&apos;s end</source>
        <translation>un bloque de su lista %1 se sale del final de la lista</translation>
    </message>
    <message>
        <source>its preset data is cut short</source>
        <translation>sus datos de presets están truncados</translation>
    </message>
    <message>
        <source>its INFO list with the version is missing</source>
        <translation>falta su lista INFO con la versión</translation>
    </message>
    <message>
        <source>it holds no sample data</source>
        <translation>no contiene datos de muestra</translation>
    </message>
    <message>
        <source>its %1 chunk is missing or not whole records</source>
        <translation>su bloque %1 falta o no son registros enteros</translation>
    </message>
    <message>
        <source>it holds no preset or no instrument</source>
        <translation>no contiene ningún preset o ningún instrumento</translation>
    </message>
    <message>
        <source>preset</source>
        <translation>presets</translation>
    </message>
    <message>
        <source>preset zone</source>
        <translation>zonas de preset</translation>
    </message>
    <message>
        <source>instrument</source>
        <translation>instrumentos</translation>
    </message>
    <message>
        <source>instrument zone</source>
        <translation>zonas de instrumento</translation>
    </message>
    <message>
        <source>a zone names a missing instrument</source>
        <translation>una zona indica un instrumento que falta</translation>
    </message>
    <message>
        <source>a zone names a missing sample</source>
        <translation>una zona indica una muestra que falta</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Could not make the folder %1.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Import Instrument</source>
        <translation>Importar instrumento</translation>
    </message>
    <message>
        <source>&amp;Preset of %1:</source>
        <translation>&amp;Preset de %1:</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Bank/Program</source>
        <translation>Banco/Programa</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonas</translation>
    </message>
    <message>
        <source>Keep the layer played at &amp;velocity:</source>
        <translation>Conservar la capa tocada a &amp;velocidad:</translation>
    </message>
    <message>
        <source>Write the kit to the &amp;folder:</source>
        <translation>Escribir el kit en la &amp;carpeta:</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Elegir…</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Folder for the Kit</source>
        <translation>Carpeta para el kit</translation>
    </message>
</context>
<context>
    <name>KeyMapView</name>
    <message>
        <source>%1
START %2, END %3, KEY %4, FINE %5</source>
        <translation>%1
START %2, END %3, KEY %4, FINE %5</translation>
    </message>
    <message>
        <source>
PITCH FIXED: its own pitch on every key</source>
        <translation>
PITCH FIXED: su propia altura en todas las teclas</translation>
    </message>
    <message>
        <source>  START %1 above END %2</source>
        <translation>  START %1 por encima de END %2</translation>
    </message>
</context>
<context>
    <name>KeyMapWindow</name>
    <message>
        <source>Key Map</source>
        <translation>Mapa de teclas</translation>
    </message>
    <message>
        <source>Drag a bar&apos;s ends to set START and END, its mark to set KEY.   Red: keys more than one sample plays.   Yellow: keys no sample plays.</source>
        <translation>Arrastre los extremos de una barra para fijar START y END, su marca para fijar KEY.   Rojo: teclas que toca más de una muestra.   Amarillo: teclas que no toca ninguna muestra.</translation>
    </message>
    <message>
        <source>Plays each sample at its KEY, FINE, PITCH and VOLUME, the kit&apos;s OCTAVE and FINE TUNE, its loop while held; envelope, filter, effects and velocity curve are the instrument&apos;s own and not imitated.   Keys Z-M, Q-U: C%1 up; Page Up/Down: octave.</source>
        <translation>Toca cada muestra con su KEY, FINE, PITCH y VOLUME, el OCTAVE y FINE TUNE del kit, su bucle mientras se mantiene; envolvente, filtro, efectos y curva de velocidad son los del instrumento y no se imitan.   Teclas Z-M, Q-U: desde C%1; Re Pág/Av Pág: octava.</translation>
    </message>
</context>
<context>
    <name>KeyMapping</name>
    <message>
        <source>its WAV file is missing</source>
        <translation>falta su archivo WAV</translation>
    </message>
    <message>
        <source>its WAV file cannot be read as audio</source>
        <translation>su archivo WAV no se puede leer como audio</translation>
    </message>
    <message>
        <source>no note in its smpl chunk or name, and no clear pitch</source>
        <translation>ninguna nota en su bloque smpl ni en su nombre, y ninguna altura clara</translation>
    </message>
    <message>
        <source>from the smpl chunk of %1</source>
        <translation>del bloque smpl de %1</translation>
    </message>
    <message>
        <source>from the smpl chunk of %1, though it sounds near %2</source>
        <translation>del bloque smpl de %1, aunque suena cerca de %2</translation>
    </message>
    <message>
        <source>from the name %1, in the octave it sounds</source>
        <translation>del nombre %1, en la octava en que suena</translation>
    </message>
    <message>
        <source>from the name %1</source>
        <translation>del nombre %1</translation>
    </message>
    <message>
        <source>from the pitch of %1</source>
        <translation>de la altura de %1</translation>
    </message>
    <message>
        <source>kept: %1</source>
        <translation>conservado: %1</translation>
    </message>
    <message>
        <source>names read with %1 as middle C, as their sounds say</source>
        <translation>nombres leídos con %1 como Do central, como dicen sus sonidos</translation>
    </message>
    <message>
        <source>%1 %2: KEY %3 %4</source>
        <translation>%1 %2: KEY %3 %4</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
</context>
<context>
    <name>KitCheck</name>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>the sample count is %1, above the 64 slots a kit has</source>
        <translation>el número de muestras es %1, más que las 64 ranuras de un kit</translation>
    </message>
    <message>
        <source>the sample has no name</source>
        <translation>la muestra no tiene nombre</translation>
    </message>
    <message>
        <source>the name %1 is no 8.3 file name: FAT allows only letters, digits and ! # $ % &amp; &apos; ( ) - @ ^ _ ` { } ~</source>
        <translation>el nombre %1 no es un nombre de archivo 8.3: FAT solo admite letras, cifras y ! # $ % &amp; &apos; ( ) - @ ^ _ ` { } ~</translation>
    </message>
    <message>
        <source>the WAV file %1 is missing from the kit&apos;s folder</source>
        <translation>falta el archivo WAV %1 en la carpeta del kit</translation>
    </message>
    <message>
        <source>%1 was found only as the made-up 8.3 name of %2: copied elsewhere it may be missing or be another file (Kit &gt; Rename WAV Files to Sample Names)</source>
        <translation>%1 solo se encontró como el nombre 8.3 generado de %2: copiado a otro sitio puede faltar o ser otro archivo (Kit &gt; Renombrar archivos WAV con los nombres de las muestras)</translation>
    </message>
    <message>
        <source>%1 was found as %2 only by ignoring letter case: where case counts it may be missing</source>
        <translation>%1 solo se encontró como %2 sin distinguir mayúsculas y minúsculas: donde se distinguen puede faltar</translation>
    </message>
    <message>
        <source>names the same file as slot %1 (%2)</source>
        <translation>nombra el mismo archivo que la ranura %1 (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be read as audio: %2</source>
        <translation>%1 no se puede leer como audio: %2</translation>
    </message>
    <message>
        <source>%1 is no WAV file: it is %2, %3</source>
        <translation>%1 no es un archivo WAV: es %2, %3</translation>
    </message>
    <message>
        <source>%1 plays nothing: it holds %2</source>
        <translation>%1 no suena nada: contiene %2</translation>
    </message>
    <message>
        <source>%1: its smpl loop from frame %2 to %3 is empty; the note plays without it</source>
        <translation>%1: su bucle smpl del fotograma %2 al %3 está vacío; la nota suena sin él</translation>
    </message>
    <message>
        <source>%1: its smpl loop from frame %2 to %3 runs past its last frame (%4); the note plays without it</source>
        <translation>%1: su bucle smpl del fotograma %2 al %3 pasa de su último fotograma (%4); la nota suena sin él</translation>
    </message>
    <message>
        <source>alternating</source>
        <translation>alterno</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>hacia atrás</translation>
    </message>
    <message>
        <source>of an unknown kind</source>
        <translation>de un tipo desconocido</translation>
    </message>
    <message>
        <source>%1: its smpl loop from frame %2 to %3 is %4; the kit player plays it forward</source>
        <translation>%1: su bucle smpl del fotograma %2 al %3 es %4; el reproductor del kit lo toca hacia delante</translation>
    </message>
    <message>
        <source>%1 holds %2 at %3 Hz, not 16-bit PCM: Export Kit to Folder can convert it (&quot;Convert samples to 16-bit 44.1 kHz PCM&quot;, or --export --convert)</source>
        <translation>%1 contiene %2 a %3 Hz, no PCM de 16 bits: Exportar kit a una carpeta puede convertirlo (&quot;Convertir las muestras a PCM de 16 bits y 44,1 kHz&quot;, o --export --convert)</translation>
    </message>
    <message>
        <source>%1 holds %2 at %3 Hz, not 44100 Hz: Export Kit to Folder can convert it (&quot;Convert samples to 16-bit 44.1 kHz PCM&quot;, or --export --convert)</source>
        <translation>%1 contiene %2 a %3 Hz, no a 44100 Hz: Exportar kit a una carpeta puede convertirlo (&quot;Convertir las muestras a PCM de 16 bits y 44,1 kHz&quot;, o --export --convert)</translation>
    </message>
    <message>
        <source>%1 has %2 channels: the instrument plays mono and stereo only, and no conversion mixes it down</source>
        <translation>%1 tiene %2 canales: el instrumento solo toca mono y estéreo, y ninguna conversión lo mezcla a menos canales</translation>
    </message>
    <message>
        <source>the name %1 differs from slot %2&apos;s %3 only in letter case: on a FAT stick, as the instrument reads it, both name one file</source>
        <translation>el nombre %1 solo difiere de %3 de la ranura %2 en mayúsculas y minúsculas: en una memoria USB FAT, tal como la lee el instrumento, ambos nombran el mismo archivo</translation>
    </message>
    <message>
        <source>no sample frames</source>
        <translation>ningún fotograma</translation>
    </message>
    <message>
        <source>a single sample frame</source>
        <translation>un solo fotograma</translation>
    </message>
    <message>
        <source>only silence</source>
        <translation>solo silencio</translation>
    </message>
    <message>
        <source>the smpl chunk of %1 gives the root key %2, but it sounds near %3</source>
        <translation>el bloque smpl de %1 indica la nota raíz %2, pero suena cerca de %3</translation>
    </message>
    <message>
        <source>KEY %1 is not the note %2 sounds: it sounds near %3%4</source>
        <translation>KEY %1 no es la nota que suena %2: suena cerca de %3%4</translation>
    </message>
    <message>
        <source>KEY %1 with FINE %2 is not the note %3 sounds: it sounds near %4%5</source>
        <translation>KEY %1 con FINE %2 no es la nota que suena %3: suena cerca de %4%5</translation>
    </message>
    <message>
        <source>, an octave below</source>
        <translation>, una octava por debajo</translation>
    </message>
    <message>
        <source>, an octave above</source>
        <translation>, una octava por encima</translation>
    </message>
    <message>
        <source>, %1 octaves below</source>
        <translation>, %1 octavas por debajo</translation>
    </message>
    <message>
        <source>, %1 octaves above</source>
        <translation>, %1 octavas por encima</translation>
    </message>
    <message>
        <source>START %1 is above END %2</source>
        <translation>START %1 está por encima de END %2</translation>
    </message>
    <message>
        <source>KEY %1 is outside its range %2</source>
        <translation>KEY %1 está fuera de su rango %2</translation>
    </message>
    <message>
        <source>%1 is never heard: %2, listed first, plays all its keys; Kit &gt; Map Keys splits the keyboard</source>
        <translation>%1 nunca se oye: %2, listada primero, toca todas sus teclas; Kit &gt; Mapear teclas reparte el teclado</translation>
    </message>
    <message>
        <source>%1 are never heard: %2, listed first, plays all their keys; Kit &gt; Map Keys splits the keyboard</source>
        <translation>%1 nunca se oyen: %2, listada primero, toca todas sus teclas; Kit &gt; Mapear teclas reparte el teclado</translation>
    </message>
    <message>
        <source>%1 is never heard: %2, listed earlier, plays all its keys; Kit &gt; Map Keys splits the keyboard</source>
        <translation>%1 nunca se oye: %2, listada antes, toca todas sus teclas; Kit &gt; Mapear teclas reparte el teclado</translation>
    </message>
    <message>
        <source>%1 are never heard: %2, listed earlier, plays all their keys; Kit &gt; Map Keys splits the keyboard</source>
        <translation>%1 nunca se oyen: %2, listada antes, toca todas sus teclas; Kit &gt; Mapear teclas reparte el teclado</translation>
    </message>
    <message>
        <source>%1 is never heard: %2, listed earlier, play all its keys; Kit &gt; Map Keys splits the keyboard</source>
        <translation>%1 nunca se oye: %2, listadas antes, tocan todas sus teclas; Kit &gt; Mapear teclas reparte el teclado</translation>
    </message>
    <message>
        <source>%1 are never heard: %2, listed earlier, play all their keys; Kit &gt; Map Keys splits the keyboard</source>
        <translation>%1 nunca se oyen: %2, listadas antes, tocan todas sus teclas; Kit &gt; Mapear teclas reparte el teclado</translation>
    </message>
    <message>
        <source>slot %1 on %2</source>
        <translation>la ranura %1 en %2</translation>
    </message>
    <message>
        <source>its range %1 overlaps %2</source>
        <translation>su rango %1 se solapa con %2</translation>
    </message>
    <message>
        <source>no slot plays %1</source>
        <translation>ninguna ranura toca %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>la ranura %1</translation>
    </message>
    <message>
        <source>slots %1</source>
        <translation>las ranuras %1</translation>
    </message>
    <message>
        <source>the kit has no file yet: its WAV files were looked for where they were added from</source>
        <translation>el kit aún no tiene archivo: sus archivos WAV se buscaron donde se añadieron</translation>
    </message>
</context>
<context>
    <name>KitCheckWindow</name>
    <message>
        <source>No errors, no warnings: the kit is ready for the instrument.</source>
        <translation>Ningún error, ningún aviso: el kit está listo para el instrumento.</translation>
    </message>
    <message>
        <source>Double-click a finding to select its sample.</source>
        <translation>Haga doble clic en un hallazgo para seleccionar su muestra.</translation>
    </message>
    <message>
        <source>Kit Check</source>
        <translation>Comprobación del kit</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Ranura</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Hallazgo</translation>
    </message>
    <message>
        <source>Check &amp;Again</source>
        <translation>Comprobar &amp;de nuevo</translation>
    </message>
    <message>
        <source>kit</source>
        <translation>kit</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>aviso</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n aviso</numerusform>
            <numerusform>%n avisos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KitExport</name>
    <message>
        <source>Export cancelled. </source>
        <translation>Exportación cancelada. </translation>
    </message>
    <message>
        <source>%1 file(s) to %2</source>
        <translation>%1 archivo(s) a %2</translation>
    </message>
    <message>
        <source>Nothing was copied to %1.
</source>
        <translation>No se copió nada a %1.
</translation>
    </message>
    <message>
        <source>Copied %1, each compared byte for byte, but the folder could not be flushed to the device (%2): the copies may not all be on it yet:
</source>
        <translation>Copiados %1, cada uno comparado byte a byte, pero la carpeta no se pudo volcar al dispositivo (%2): puede que las copias aún no estén todas en él:
</translation>
    </message>
    <message>
        <source>Copied %1, each verified byte for byte:
</source>
        <translation>Copiados %1, cada uno verificado byte a byte:
</translation>
    </message>
    <message>
        <source>Converted %1 WAV file(s) to 16-bit 44.1 kHz PCM, each read back (the originals are left as they are)</source>
        <translation>Convertidos %1 archivo(s) WAV a PCM de 16 bits y 44,1 kHz, cada uno releído (los originales se quedan como están)</translation>
    </message>
    <message>
        <source>Not copied (cancelled)</source>
        <translation>No copiados (cancelado)</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallidos</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Faltan</translation>
    </message>
    <message>
        <source>Renamed in %1 (other kits there name these files; the kit itself is unchanged)</source>
        <translation>Renombrados en %1 (otros kits de allí nombran estos archivos; el kit en sí no cambia)</translation>
    </message>
    <message>
        <source>Shared with the kits in %1, not copied again</source>
        <translation>Compartidos con los kits de %1, no se copian de nuevo</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>No leídos</translation>
    </message>
</context>
<context>
    <name>KitExportFlow</name>
    <message>
        <source>Could not export the kit.</source>
        <translation>No se pudo exportar el kit.</translation>
    </message>
    <message>
        <source>These files are in %1 already, and no other kit there names them:</source>
        <translation>Estos archivos ya están en %1, y ningún otro kit de allí los nombra:</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Replace them ? Nothing is copied otherwise.</source>
        <translation><byte value="xd"/>
¿Reemplazarlos? Si no, no se copia nada.</translation>
    </message>
    <message>
        <source>Exporting the kit to %1…</source>
        <translation>Exportando el kit a %1…</translation>
    </message>
</context>
<context>
    <name>LevelBalance</name>
    <message>
        <source>it cannot be read as audio: %1</source>
        <translation>no se puede leer como audio: %1</translation>
    </message>
    <message>
        <source>its header gives %1 channel(s) at %2 Hz</source>
        <translation>su cabecera indica %1 canal(es) a %2 Hz</translation>
    </message>
    <message>
        <source>the loudness meter refused %1 Hz</source>
        <translation>el medidor de sonoridad rechazó %1 Hz</translation>
    </message>
    <message>
        <source>the loudness meter failed</source>
        <translation>el medidor de sonoridad falló</translation>
    </message>
    <message>
        <source>it is silent</source>
        <translation>está en silencio</translation>
    </message>
    <message>
        <source>it is silent or below the -70 LUFS gate</source>
        <translation>está en silencio o por debajo del umbral de -70 LUFS</translation>
    </message>
    <message>
        <source>its WAV file is missing</source>
        <translation>falta su archivo WAV</translation>
    </message>
    <message>
        <source>VOLUME %1 kept: %2</source>
        <translation>VOLUME %1 conservado: %2</translation>
    </message>
    <message>
        <source>%1 dBFS peak, VOLUME %2</source>
        <translation>pico de %1 dBFS, VOLUME %2</translation>
    </message>
    <message>
        <source>%1 LUFS, VOLUME %2</source>
        <translation>%1 LUFS, VOLUME %2</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>EFFECTS</source>
        <translation>EFFECTS</translation>
    </message>
    <message>
        <source>The effect chain, OFF or one of nine chains; opens a list.</source>
        <translation>La cadena de efectos, OFF o una de nueve cadenas; abre una lista.</translation>
    </message>
    <message>
        <source>OCTAVE choices</source>
        <translation>Opciones de OCTAVE</translation>
    </message>
    <message>
        <source>EFFECTS choices</source>
        <translation>Opciones de EFFECTS</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Muestras</translation>
    </message>
    <message>
        <source>The kit&apos;s samples, one a line; selecting one shows its settings and previews its WAV file.</source>
        <translation>Las muestras del kit, una por línea; al seleccionar una se muestran sus ajustes y se previsualiza su archivo WAV.</translation>
    </message>
    <message>
        <source>Adds WAV files as samples, up to 64.</source>
        <translation>Añade archivos WAV como muestras, hasta 64.</translation>
    </message>
    <message>
        <source>Removes the selected sample from the kit.</source>
        <translation>Quita del kit la muestra seleccionada.</translation>
    </message>
    <message>
        <source>Plays a sample&apos;s WAV file as soon as it is selected.</source>
        <translation>Reproduce el archivo WAV de una muestra en cuanto se selecciona.</translation>
    </message>
    <message>
        <source>Editor of Ketron SD1 multisample (MSP) files.</source>
        <translation>Editor de archivos multisample (MSP) del Ketron SD1.</translation>
    </message>
    <message>
        <source>The open kit</source>
        <translation>El kit abierto</translation>
    </message>
    <message>
        <source>The file %1</source>
        <translation>El archivo %1</translation>
    </message>
    <message>
        <source>%1 is not an MSP file: %2.</source>
        <translation>%1 no es un archivo MSP: %2.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Set for &amp;All Samples</source>
        <translation>Aplicar a &amp;todas las muestras</translation>
    </message>
    <message>
        <source>Re&amp;name Sample…</source>
        <translation>Re&amp;nombrar muestra…</translation>
    </message>
    <message>
        <source>&amp;Check Kit</source>
        <translation>&amp;Comprobar kit</translation>
    </message>
    <message>
        <source>&amp;Map Keys</source>
        <translation>&amp;Mapear teclas</translation>
    </message>
    <message>
        <source>&amp;Export Kit to Folder…</source>
        <translation>&amp;Exportar kit a una carpeta…</translation>
    </message>
    <message>
        <source>&amp;Rename WAV Files to Sample Names</source>
        <translation>&amp;Renombrar archivos WAV con los nombres de las muestras</translation>
    </message>
    <message>
        <source>&amp;Balance Levels</source>
        <translation>&amp;Equilibrar niveles</translation>
    </message>
    <message>
        <source>&amp;Key Map</source>
        <translation>Mapa de &amp;teclas</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>About &amp;Quorvel</source>
        <translation>Acerca de &amp;Quorvel</translation>
    </message>
    <message>
        <source>Quorvel Manual</source>
        <translation>Manual de Quorvel</translation>
    </message>
    <message>
        <source>Quorvel %1<byte value="xd"/>
<byte value="xd"/>
An editor for the multisample (MSP) files of the Ketron SD1.<byte value="xd"/>
<byte value="xd"/>
Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later).<byte value="xd"/>
<byte value="xd"/>
Made with Qt %2, libsndfile, libsoxr, libgig, libebur128 and RtMidi.</source>
        <translation>Quorvel %1<byte value="xd"/>
<byte value="xd"/>
Un editor para los archivos multisample (MSP) del Ketron SD1.<byte value="xd"/>
<byte value="xd"/>
Licencia: GNU General Public License, versión 3 o posterior (GPL-3.0-or-later).<byte value="xd"/>
<byte value="xd"/>
Hecho con Qt %2, libsndfile, libsoxr, libgig, libebur128 y RtMidi.</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>Acerca de Quorvel</translation>
    </message>
    <message>
        <source>%1 of these WAV files lie in another folder than the kit&apos;s (%2). The kit finds its WAV files only in its own folder.<byte value="xd"/>
<byte value="xd"/>
Copy them into the kit&apos;s folder?<byte value="xd"/>
<byte value="xd"/>
Yes copies them, No adds them where they are, Cancel adds nothing.</source>
        <translation>%1 de estos archivos WAV están en una carpeta distinta de la del kit (%2). El kit solo encuentra sus archivos WAV en su propia carpeta.<byte value="xd"/>
<byte value="xd"/>
¿Copiarlos a la carpeta del kit?<byte value="xd"/>
<byte value="xd"/>
Sí los copia, No los añade donde están, Cancelar no añade nada.</translation>
    </message>
    <message>
        <source>%1 already holds another file named %2.</source>
        <translation>%1 ya contiene otro archivo llamado %2.</translation>
    </message>
    <message>
        <source>%1 already holds %3, whose name differs from %2 only in letter case: on a FAT stick, as the instrument reads it, both would be one file.</source>
        <translation>%1 ya contiene %3, cuyo nombre solo difiere de %2 en mayúsculas y minúsculas: en una memoria USB FAT, tal como la lee el instrumento, ambos serían un mismo archivo.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Yes takes the file already there, No leaves %1 out, Cancel stops.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Sí usa el archivo que ya está, No deja fuera %1, Cancelar se detiene.</translation>
    </message>
    <message>
        <source>These files could not be copied into %1 and are left out:<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Estos archivos no se pudieron copiar a %1 y quedan fuera:<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The kit&apos;s %1 WAV files lie in %2, not beside the kit saved in %3, where the kit finds them.<byte value="xd"/>
<byte value="xd"/>
Copy them into %3 too?</source>
        <translation>Los %1 archivos WAV del kit están en %2, no junto al kit guardado en %3, donde el kit los busca.<byte value="xd"/>
<byte value="xd"/>
¿Copiarlos también a %3?</translation>
    </message>
    <message>
        <source>The kit&apos;s overall level, 0 to 63.</source>
        <translation>El nivel general del kit, de 0 a 63.</translation>
    </message>
    <message>
        <source>The kit&apos;s reverb amount, 0 to 63.</source>
        <translation>La cantidad de reverberación del kit, de 0 a 63.</translation>
    </message>
    <message>
        <source>The octave the whole kit is shifted by, -2 to +2; opens a list.</source>
        <translation>La octava en que se transpone todo el kit, de -2 a +2; abre una lista.</translation>
    </message>
    <message>
        <source>The kit&apos;s fine tuning, -64 to 64 (0 is in tune).</source>
        <translation>La afinación fina del kit, de -64 a 64 (0 es afinado).</translation>
    </message>
    <message>
        <source>The amount of the first effect of the chain, 0 to 63.</source>
        <translation>La cantidad del primer efecto de la cadena, de 0 a 63.</translation>
    </message>
    <message>
        <source>The delay&apos;s amount, 0 to 63.</source>
        <translation>La cantidad de delay, de 0 a 63.</translation>
    </message>
    <message>
        <source>The chorus&apos;s amount, 0 to 63.</source>
        <translation>La cantidad de chorus, de 0 a 63.</translation>
    </message>
    <message>
        <source>The rotary speaker effect, ON or OFF; a click switches it.</source>
        <translation>El efecto de altavoz giratorio, ON u OFF; un clic lo conmuta.</translation>
    </message>
    <message>
        <source>The lowest key that plays this sample, C-2 to G8; opens a keyboard.</source>
        <translation>La tecla más grave que toca esta muestra, de C-2 a G8; abre un teclado.</translation>
    </message>
    <message>
        <source>STANDARD: the sample follows the keys; FIXED: it plays at one pitch on every key. A click switches it.</source>
        <translation>STANDARD: la muestra sigue las teclas; FIXED: suena a la misma altura en todas las teclas. Un clic lo conmuta.</translation>
    </message>
    <message>
        <source>The highest key that plays this sample, C-2 to G8; opens a keyboard.</source>
        <translation>La tecla más aguda que toca esta muestra, de C-2 a G8; abre un teclado.</translation>
    </message>
    <message>
        <source>The key at which this sample plays at its own pitch, C-2 to G8; opens a keyboard.</source>
        <translation>La tecla en la que esta muestra suena a su altura original, de C-2 a G8; abre un teclado.</translation>
    </message>
    <message>
        <source>This sample&apos;s volume, 0 to 127.</source>
        <translation>El volumen de esta muestra, de 0 a 127.</translation>
    </message>
    <message>
        <source>This sample&apos;s fine tuning, 0 to 99.</source>
        <translation>La afinación fina de esta muestra, de 0 a 99.</translation>
    </message>
    <message>
        <source>The envelope&apos;s attack: how fast the sound rises, 0 to 127.</source>
        <translation>El ataque de la envolvente: la rapidez con que sube el sonido, de 0 a 127.</translation>
    </message>
    <message>
        <source>The filter&apos;s cut-off frequency, 3 to 127 (127 leaves the sound open).</source>
        <translation>La frecuencia de corte del filtro, de 3 a 127 (127 deja el sonido abierto).</translation>
    </message>
    <message>
        <source>The envelope&apos;s decay: how fast it falls to the sustain level, 0 to 99.</source>
        <translation>El decaimiento de la envolvente: la rapidez con que baja al nivel de sustain, de 0 a 99.</translation>
    </message>
    <message>
        <source>The amplifier&apos;s (DCA) offset: where its response to the playing starts, 0 to 7. Shares a byte with DCA SLOP.</source>
        <translation>El offset del amplificador (DCA): dónde empieza su respuesta a la forma de tocar, de 0 a 7. Comparte un byte con DCA SLOP.</translation>
    </message>
    <message>
        <source>The envelope&apos;s sustain level while a key is held, 0 to 127.</source>
        <translation>El nivel de sustain de la envolvente mientras se mantiene una tecla, de 0 a 127.</translation>
    </message>
    <message>
        <source>The amplifier&apos;s (DCA) slope: how steeply its response to the playing rises, 1 to 7. Shares a byte with DCA OFFS.</source>
        <translation>La pendiente del amplificador (DCA): con qué inclinación sube su respuesta a la forma de tocar, de 1 a 7. Comparte un byte con DCA OFFS.</translation>
    </message>
    <message>
        <source>The envelope&apos;s release: how long the sound lasts after the key is let go, 0 to 64.</source>
        <translation>La liberación de la envolvente: cuánto dura el sonido tras soltar la tecla, de 0 a 64.</translation>
    </message>
    <message>
        <source>The filter&apos;s (DCF) offset: where its response to the playing starts, 0 to 7. Shares a byte with DCF SLOP.</source>
        <translation>El offset del filtro (DCF): dónde empieza su respuesta a la forma de tocar, de 0 a 7. Comparte un byte con DCF SLOP.</translation>
    </message>
    <message>
        <source>The filter&apos;s (DCF) slope: how steeply its response to the playing rises, 1 to 7. Shares a byte with DCF OFFS.</source>
        <translation>La pendiente del filtro (DCF): con qué inclinación sube su respuesta a la forma de tocar, de 1 a 7. Comparte un byte con DCF OFFS.</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Archivos &amp;recientes</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>No hay archivos recientes</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Vaciar la lista</translation>
    </message>
    <message>
        <source>%1 is no longer there.<byte value="xd"/>
<byte value="xd"/>
It has been removed from Recent Files.</source>
        <translation>%1 ya no existe.<byte value="xd"/>
<byte value="xd"/>
Se ha quitado de los archivos recientes.</translation>
    </message>
    <message>
        <source>Set %1 for &amp;All Samples</source>
        <translation>Aplicar %1 a &amp;todas las muestras</translation>
    </message>
    <message>
        <source>%1 differs from %2, a sample of the kit, only in letter case: on a FAT stick, as the instrument reads it, both would be one file.<byte value="xd"/>
<byte value="xd"/>
Yes adds it all the same, No leaves it out, Cancel adds nothing.</source>
        <translation>%1 solo difiere de %2, una muestra del kit, en mayúsculas y minúsculas: en una memoria USB FAT, tal como la lee el instrumento, ambos serían un mismo archivo.<byte value="xd"/>
<byte value="xd"/>
Sí la añade de todos modos, No la deja fuera, Cancelar no añade nada.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Kit</source>
        <translation>&amp;Kit</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>No se pudo abrir %1.</translation>
    </message>
    <message>
        <source>Could not save %1.</source>
        <translation>No se pudo guardar %1.</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
<byte value="xd"/>
Do you want to replace it ?</source>
        <translation>%1 ya existe.<byte value="xd"/>
<byte value="xd"/>
¿Quiere reemplazarlo?</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n samples into %1.</source>
        <translation>
            <numerusform>Importada %n muestra en %1.</numerusform>
            <numerusform>Importadas %n muestras en %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>
- %1: nothing written: %2</source>
        <translation>
- %1: no se escribió nada: %2</translation>
    </message>
    <message>
        <source>&amp;Import Instrument…</source>
        <translation>&amp;Importar instrumento…</translation>
    </message>
    <message>
        <source>Import Instrument</source>
        <translation>Importar instrumento</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Leyendo %1…</translation>
    </message>
    <message>
        <source>Import cancelled: nothing was written.</source>
        <translation>Importación cancelada: no se escribió nada.</translation>
    </message>
    <message>
        <source>Could not import %1:
%2</source>
        <translation>No se pudo importar %1:
%2</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Importando %1…</translation>
    </message>
    <message>
        <source>Nothing was imported from %1:
%2</source>
        <translation>No se importó nada de %1:
%2</translation>
    </message>
    <message>
        <source>the import was cancelled</source>
        <translation>la importación se canceló</translation>
    </message>
    <message>
        <source>The kit has no samples to map.</source>
        <translation>El kit no tiene muestras que mapear.</translation>
    </message>
    <message>
        <source>Reading the samples&apos; keys…</source>
        <translation>Leyendo las teclas de las muestras…</translation>
    </message>
    <message>
        <source>Map Keys cancelled: no key was changed.</source>
        <translation>Mapeo de teclas cancelado: no se cambió ninguna tecla.</translation>
    </message>
    <message>
        <source>Map Keys</source>
        <translation>Mapear teclas</translation>
    </message>
    <message>
        <source>KEY, START and END of every sample are set; each KEY came from:</source>
        <translation>KEY, START y END de cada muestra están fijados; cada KEY procede de:</translation>
    </message>
    <message>
        <source>Note names in the file names (&quot;Piano C4.wav&quot;) call middle C, note 60:</source>
        <translation>Los nombres de nota en los nombres de archivo (&quot;Piano C4.wav&quot;) llaman al Do central, nota 60:</translation>
    </message>
    <message>
        <source>as the sounds say (C3 when they have no clear pitch)</source>
        <translation>según digan los sonidos (C3 si no tienen una altura clara)</translation>
    </message>
    <message>
        <source>C3, as the instrument does</source>
        <translation>C3, como hace el instrumento</translation>
    </message>
    <message>
        <source>C4, as most recorders and sample libraries do</source>
        <translation>C4, como hacen la mayoría de grabadoras y librerías de muestras</translation>
    </message>
    <message>
        <source>The kit is exported as it is saved on disk, and it has unsaved changes.</source>
        <translation>El kit se exporta tal como está guardado en el disco, y tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>Save it now ?</source>
        <translation>¿Guardarlo ahora?</translation>
    </message>
    <message>
        <source>Convert samples to 16-bit 44.1 kHz PCM</source>
        <translation>Convertir las muestras a PCM de 16 bits y 44,1 kHz</translation>
    </message>
    <message>
        <source>Export Kit to Folder</source>
        <translation>Exportar kit a una carpeta</translation>
    </message>
    <message>
        <source>Export Kit</source>
        <translation>Exportar kit</translation>
    </message>
    <message>
        <source>The kit has no samples whose files could be renamed.</source>
        <translation>El kit no tiene muestras cuyos archivos se puedan renombrar.</translation>
    </message>
    <message>
        <source>Save the kit first: its WAV files are the ones beside its MSP file.</source>
        <translation>Guarde primero el kit: sus archivos WAV son los que están junto a su archivo MSP.</translation>
    </message>
    <message>
        <source>Left as they are:<byte value="xd"/>
</source>
        <translation>Se dejan como están:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>No WAV file needs a new name.</source>
        <translation>Ningún archivo WAV necesita un nombre nuevo.</translation>
    </message>
    <message>
        <source>Rename WAV Files</source>
        <translation>Renombrar archivos WAV</translation>
    </message>
    <message>
        <source>Rename these WAV files to their samples&apos; names ?</source>
        <translation>¿Renombrar estos archivos WAV con los nombres de sus muestras?</translation>
    </message>
    <message numerus="yes">
        <source>Renamed %n WAV file(s).</source>
        <translation>
            <numerusform>Renombrado %n archivo WAV.</numerusform>
            <numerusform>Renombrados %n archivos WAV.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed:<byte value="xd"/>
</source>
        <translation>Fallidos:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Select the sample to rename first.</source>
        <translation>Seleccione primero la muestra que quiere renombrar.</translation>
    </message>
    <message>
        <source>Rename Sample</source>
        <translation>Renombrar muestra</translation>
    </message>
    <message>
        <source>A new 8.3 name for the sample of slot %1 and its WAV file:</source>
        <translation>Un nombre 8.3 nuevo para la muestra de la ranura %1 y su archivo WAV:</translation>
    </message>
    <message>
        <source>Could not rename the sample.</source>
        <translation>No se pudo renombrar la muestra.</translation>
    </message>
    <message>
        <source>Rename Sample: </source>
        <translation>Renombrar muestra: </translation>
    </message>
    <message>
        <source>Most samples have no clear pitch. Map them as a drum kit ?</source>
        <translation>La mayoría de las muestras no tiene una altura clara. ¿Mapearlas como un kit de batería?</translation>
    </message>
    <message>
        <source>Yes: each sample gets a key of its own, the General MIDI drum key where its name says the drum (kick, snare, hi-hat, ...), the others free keys from C1 up.<byte value="xd"/>
No: the samples share out the keyboard as notes.</source>
        <translation>Sí: cada muestra recibe una tecla propia, la tecla de batería General MIDI cuando su nombre indica el tambor (kick, snare, hi-hat, ...), las demás teclas libres desde C1 hacia arriba.<byte value="xd"/>
No: las muestras se reparten el teclado como notas.</translation>
    </message>
    <message>
        <source>Every sample now plays on its KEY alone (START = END = KEY):</source>
        <translation>Ahora cada muestra suena solo en su KEY (START = END = KEY):</translation>
    </message>
    <message>
        <source>The kit has no samples to balance.</source>
        <translation>El kit no tiene muestras que equilibrar.</translation>
    </message>
    <message>
        <source>No sample&apos;s loudness could be measured; every VOLUME stays as it is.</source>
        <translation>No se pudo medir la sonoridad de ninguna muestra; cada VOLUME se queda como está.</translation>
    </message>
    <message>
        <source>Balance Levels</source>
        <translation>Equilibrar niveles</translation>
    </message>
    <message>
        <source>Every sample now plays as loud as the quietest one at VOLUME 127 (loudness by EBU R 128; the peak for samples under 0.4 s):</source>
        <translation>Ahora cada muestra suena tan fuerte como la más suave a VOLUME 127 (sonoridad según EBU R 128; el pico para muestras de menos de 0,4 s):</translation>
    </message>
    <message>
        <source>No sound output (no sound server or device): nothing can be heard</source>
        <translation>Sin salida de sonido (ningún servidor ni dispositivo de sonido): no se oye nada</translation>
    </message>
    <message>
        <source>No WAV file: the sample&apos;s name holds a folder separator</source>
        <translation>Ningún archivo WAV: el nombre de la muestra contiene un separador de carpetas</translation>
    </message>
    <message>
        <source>No WAV file found for &quot;%1&quot; in %2</source>
        <translation>No se encontró ningún archivo WAV para &quot;%1&quot; en %2</translation>
    </message>
    <message>
        <source>&amp;Set for all samples</source>
        <translation>&amp;Aplicar a todas las muestras</translation>
    </message>
    <message>
        <source>%1 for all samples</source>
        <translation>%1 para todas las muestras</translation>
    </message>
    <message>
        <source>Could not add %1.</source>
        <translation>No se pudo añadir %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n samples added. Kit &gt; Map Keys (Ctrl+M) sets their keys and ranges.</source>
        <translation>
            <numerusform>%n muestra añadida. Kit &gt; Mapear teclas (Ctrl+M) fija sus teclas y rangos.</numerusform>
            <numerusform>%n muestras añadidas. Kit &gt; Mapear teclas (Ctrl+M) fija sus teclas y rangos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>Ningún cambio sin guardar</translation>
    </message>
    <message>
        <source>1 sample</source>
        <translation>1 muestra</translation>
    </message>
    <message numerus="yes">
        <source>%n samples</source>
        <translation>
            <numerusform>%n muestra</numerusform>
            <numerusform>%n muestras</numerusform>
        </translation>
    </message>
    <message>
        <source>Open &amp;Folder…</source>
        <translation>Abrir &amp;carpeta…</translation>
    </message>
    <message>
        <source>Open Folder of Kits</source>
        <translation>Abrir una carpeta de kits</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Instruments (%1);;All files (*)</source>
        <translation>Instrumentos (%1);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 is the name of a sample of the kit already, taken from %2: a kit finds one file by one name, so both samples would play %3.<byte value="xd"/>
<byte value="xd"/>
Yes adds it all the same, No leaves it out, Cancel adds nothing.</source>
        <translation>%1 ya es el nombre de una muestra del kit, tomada de %2: un kit encuentra un solo archivo por nombre, así que ambas muestras sonarían %3.<byte value="xd"/>
<byte value="xd"/>
Sí la añade de todos modos, No la deja fuera, Cancelar no añade nada.</translation>
    </message>
</context>
<context>
    <name>NotePicker</name>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Pick a note: Left and Right move, Enter picks, Esc closes without a pick.</source>
        <translation>Elija una nota: Izquierda y Derecha mueven, Intro elige, Esc cierra sin elegir.</translation>
    </message>
</context>
<context>
    <name>RunInBackground</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SamplePreviewPanel</name>
    <message>
        <source>RIFF</source>
        <translation>RIFF</translation>
    </message>
    <message>
        <source>Bytes 0-3: the file&apos;s tag, RIFF.</source>
        <translation>Bytes 0-3: la etiqueta del archivo, RIFF.</translation>
    </message>
    <message>
        <source>File size - 8</source>
        <translation>Tamaño del archivo - 8</translation>
    </message>
    <message>
        <source>Bytes 4-7: the file&apos;s size less 8.</source>
        <translation>Bytes 4-7: el tamaño del archivo menos 8.</translation>
    </message>
    <message>
        <source>WAVE</source>
        <translation>WAVE</translation>
    </message>
    <message>
        <source>Bytes 8-11: the form, WAVE.</source>
        <translation>Bytes 8-11: la forma, WAVE.</translation>
    </message>
    <message>
        <source>fmt</source>
        <translation>fmt</translation>
    </message>
    <message>
        <source>Bytes 12-15: the format chunk&apos;s tag.</source>
        <translation>Bytes 12-15: la etiqueta del bloque de formato.</translation>
    </message>
    <message>
        <source>Format size</source>
        <translation>Tamaño del formato</translation>
    </message>
    <message>
        <source>Bytes 16-19: the format chunk&apos;s size, 16 for PCM.</source>
        <translation>Bytes 16-19: el tamaño del bloque de formato, 16 para PCM.</translation>
    </message>
    <message>
        <source>Format tag</source>
        <translation>Código de formato</translation>
    </message>
    <message>
        <source>Bytes 20-21: 1 for uncompressed PCM.</source>
        <translation>Bytes 20-21: 1 para PCM sin comprimir.</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Bytes 22-23: 1 mono, 2 stereo.</source>
        <translation>Bytes 22-23: 1 mono, 2 estéreo.</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Bytes 24-27: samples a second.</source>
        <translation>Bytes 24-27: muestras por segundo.</translation>
    </message>
    <message>
        <source>Byte rate</source>
        <translation>Bytes por segundo</translation>
    </message>
    <message>
        <source>Bytes 28-31: rate x channels x bits / 8.</source>
        <translation>Bytes 28-31: frecuencia x canales x bits / 8.</translation>
    </message>
    <message>
        <source>Block size</source>
        <translation>Tamaño de bloque</translation>
    </message>
    <message>
        <source>Bytes 32-33: channels x bits / 8.</source>
        <translation>Bytes 32-33: canales x bits / 8.</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>Bytes 34-35: bits a sample.</source>
        <translation>Bytes 34-35: bits por muestra.</translation>
    </message>
    <message>
        <source>data</source>
        <translation>data</translation>
    </message>
    <message>
        <source>Bytes 36-39: the data chunk&apos;s tag.</source>
        <translation>Bytes 36-39: la etiqueta del bloque de datos.</translation>
    </message>
    <message>
        <source>Data size</source>
        <translation>Tamaño de datos</translation>
    </message>
    <message>
        <source>Bytes 40-43: the sound data&apos;s size in bytes.</source>
        <translation>Bytes 40-43: el tamaño de los datos de audio en bytes.</translation>
    </message>
    <message>
        <source>WAV header: %1 Shown as read, never written back.</source>
        <translation>Cabecera WAV: %1 Se muestra tal como se lee, nunca se vuelve a escribir.</translation>
    </message>
    <message>
        <source>Plays the selected sample&apos;s WAV file.</source>
        <translation>Reproduce el archivo WAV de la muestra seleccionada.</translation>
    </message>
</context>
<context>
    <name>SliderPicker</name>
    <message>
        <source>Pick a value from %1 to %2: Up and Down step by one, Page Up and Page Down by ten, Enter keeps it, Esc leaves it as it was.</source>
        <translation>Elija un valor de %1 a %2: Arriba y Abajo cambian de uno en uno, Re Pág y Av Pág de diez en diez, Intro lo confirma, Esc lo deja como estaba.</translation>
    </message>
</context>
<context>
    <name>StickWindow</name>
    <message>
        <source>Remove the kit %1 from %2?</source>
        <translation>¿Quitar el kit %1 de %2?</translation>
    </message>
    <message>
        <source>

These WAV files, which no other kit plays, are deleted with it:
  </source>
        <translation>

Estos archivos WAV, que ningún otro kit toca, se eliminan con él:
  </translation>
    </message>
    <message>
        <source>

These stay, as other kits play them:
  </source>
        <translation>

Estos se quedan, porque otros kits los tocan:
  </translation>
    </message>
    <message>
        <source>

Its WAV files stay, as kits that could not be read might play them:
  </source>
        <translation>

Sus archivos WAV se quedan, porque kits que no se pudieron leer podrían tocarlos:
  </translation>
    </message>
    <message>
        <source>Kits</source>
        <translation>Kits</translation>
    </message>
    <message>
        <source>Kit</source>
        <translation>Kit</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Muestras</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Shared WAV files</source>
        <translation>Archivos WAV compartidos</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>Comprobar &amp;todos</translation>
    </message>
    <message>
        <source>&amp;Remove Kit…</source>
        <translation>&amp;Quitar kit…</translation>
    </message>
    <message>
        <source>Delete &amp;Unused WAVs…</source>
        <translation>Eliminar WAV &amp;sin usar…</translation>
    </message>
    <message>
        <source>E&amp;xport Selected Kits…</source>
        <translation>E&amp;xportar kits seleccionados…</translation>
    </message>
    <message>
        <source>Kits in %1</source>
        <translation>Kits en %1</translation>
    </message>
    <message>
        <source>Checking the kits in %1…</source>
        <translation>Comprobando los kits de %1…</translation>
    </message>
    <message>
        <source>Cancelled: Check All reads the folder again.</source>
        <translation>Cancelado: Comprobar todos vuelve a leer la carpeta.</translation>
    </message>
    <message numerus="yes">
        <source>%n kit(s), %1; %2 with errors. Double-click a kit to open it.</source>
        <translation>
            <numerusform>%n kit, %1; %2 con errores. Haga doble clic en un kit para abrirlo.</numerusform>
            <numerusform>%n kits, %1; %2 con errores. Haga doble clic en un kit para abrirlo.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is the kit open in the window. Open another kit, or start a new one (File &gt; New), before removing it.</source>
        <translation>%1 es el kit abierto en la ventana. Abra otro kit, o empiece uno nuevo (Archivo &gt; Nuevo), antes de quitarlo.</translation>
    </message>
    <message>
        <source>Remove Kit</source>
        <translation>Quitar kit</translation>
    </message>
    <message>
        <source>Delete Unused WAVs</source>
        <translation>Eliminar WAV sin usar</translation>
    </message>
    <message>
        <source>Nothing is deleted: these kits in %1 could not be read, and might play any WAV file:
  %2</source>
        <translation>No se elimina nada: estos kits de %1 no se pudieron leer, y podrían tocar cualquier archivo WAV:
  %2</translation>
    </message>
    <message>
        <source>Every WAV file in %1 is played by a kit there.</source>
        <translation>Cada archivo WAV de %1 lo toca algún kit de allí.</translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n WAV files from %1? No kit there plays them.
  %2</source>
        <translation>
            <numerusform>¿Eliminar este archivo WAV de %1? Ningún kit de allí lo toca.
  %2</numerusform>
            <numerusform>¿Eliminar estos %n archivos WAV de %1? Ningún kit de allí los toca.
  %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Convert samples to 16-bit 44.1 kHz PCM</source>
        <translation>Convertir las muestras a PCM de 16 bits y 44,1 kHz</translation>
    </message>
    <message>
        <source>Export Selected Kits</source>
        <translation>Exportar kits seleccionados</translation>
    </message>
    <message>
        <source>: not exported.</source>
        <translation>: no exportado.</translation>
    </message>
    <message>
        <source>Could not delete:
</source>
        <translation>No se pudo eliminar:
</translation>
    </message>
</context>
</TS>
