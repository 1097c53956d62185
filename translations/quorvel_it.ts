<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>DrumMapping</name>
    <message>
        <source>a free key</source>
        <translation>un tasto libero</translation>
    </message>
    <message>
        <source>%1 from the name %2</source>
        <translation>%1 dal nome %2</translation>
    </message>
    <message>
        <source>%1 %2: KEY %3 (%4) %5</source>
        <translation>%1 %2: KEY %3 (%4) %5</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(senza nome)</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>its format (%1-bit, %2 channels) cannot be imported</source>
        <translation>il suo formato (%1 bit, %2 canali) non si può importare</translation>
    </message>
    <message>
        <source>it is too long (%1 frames)</source>
        <translation>è troppo lungo (%1 frame)</translation>
    </message>
    <message>
        <source>region %1</source>
        <translation>regione %1</translation>
    </message>
    <message>
        <source>it names no sample</source>
        <translation>non indica alcun campione</translation>
    </message>
    <message>
        <source>it is no readable GigaStudio file: %1</source>
        <translation>non è un file GigaStudio leggibile: %1</translation>
    </message>
    <message>
        <source>it is no readable DLS file: %1</source>
        <translation>non è un file DLS leggibile: %1</translation>
    </message>
    <message>
        <source>it holds no instrument</source>
        <translation>non contiene alcuno strumento</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>it is a FIFO (a named pipe), not a file</source>
        <translation>è una FIFO (una named pipe), non un file</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>è un dispositivo, non un file</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>è un socket, non un file</translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones of other velocity layers (the layer holding velocity %1, else the loudest, is kept)</source>
        <translation>
            <numerusform>esclusa: %n zona di altri layer di velocity (si tiene il layer che contiene la velocity %1, altrimenti il più forte)</numerusform>
            <numerusform>escluse: %n zone di altri layer di velocity (si tiene il layer che contiene la velocity %1, altrimenti il più forte)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones of later round robins (the first is kept)</source>
        <translation>
            <numerusform>esclusa: %n zona di round robin successivi (si tiene il primo)</numerusform>
            <numerusform>escluse: %n zone di round robin successivi (si tiene il primo)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones played on key release</source>
        <translation>
            <numerusform>esclusa: %n zona suonata al rilascio del tasto</numerusform>
            <numerusform>escluse: %n zone suonate al rilascio del tasto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones that cannot be imported as the file gives them (each reason in the full report)</source>
        <translation>
            <numerusform>esclusa: %n zona che non si può importare così come la dà il file (ogni motivo nel rapporto completo)</numerusform>
            <numerusform>escluse: %n zone che non si possono importare così come le dà il file (ogni motivo nel rapporto completo)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones whose every key a zone nearer in pitch plays</source>
        <translation>
            <numerusform>esclusa: %n zona i cui tasti sono tutti suonati da una zona più vicina in altezza</numerusform>
            <numerusform>escluse: %n zone i cui tasti sono tutti suonati da una zona più vicina in altezza</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones sounding with another over the same keys from the same root (one zone plays each key)</source>
        <translation>
            <numerusform>esclusa: %n zona che suona insieme a un’altra sugli stessi tasti dalla stessa nota base (una sola zona suona ogni tasto)</numerusform>
            <numerusform>escluse: %n zone che suonano insieme a un’altra sugli stessi tasti dalla stessa nota base (una sola zona suona ogni tasto)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones beyond the kit&apos;s slots (their neighbours play their keys)</source>
        <translation>
            <numerusform>esclusa: %n zona oltre gli slot del kit (le vicine ne suonano i tasti)</numerusform>
            <numerusform>escluse: %n zone oltre gli slot del kit (le vicine ne suonano i tasti)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones whose sample cannot be read</source>
        <translation>
            <numerusform>esclusa: %n zona il cui campione non si può leggere</numerusform>
            <numerusform>escluse: %n zone il cui campione non si può leggere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>changed: %n zones play unlooped (the loop lies outside the part of the sample played)</source>
        <translation>
            <numerusform>modificata: %n zona suona senza loop (il loop cade fuori dalla parte del campione suonata)</numerusform>
            <numerusform>modificate: %n zone suonano senza loop (il loop cade fuori dalla parte del campione suonata)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>changed: %n zones with FINE 0 (the tuning takes KEY outside the keyboard)</source>
        <translation>
            <numerusform>modificata: %n zona con FINE 0 (l’intonazione porterebbe KEY fuori dalla tastiera)</numerusform>
            <numerusform>modificate: %n zone con FINE 0 (l’intonazione porterebbe KEY fuori dalla tastiera)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>changed: %n slots play unlooped (the loops of the zones mixed into it do not line up)</source>
        <translation>
            <numerusform>modificato: %n slot suona senza loop (i loop delle zone mixate al suo interno non coincidono)</numerusform>
            <numerusform>modificati: %n slot suonano senza loop (i loop delle zone mixate al loro interno non coincidono)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>keys transposed by at most %n semitones, at %1</source>
        <translation>
            <numerusform>tasti trasposti al massimo di %n semitono, in %1</numerusform>
            <numerusform>tasti trasposti al massimo di %n semitoni, in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>stereo: %1 of the %2 slots</source>
        <translation>stereo: %1 dei %2 slot</translation>
    </message>
    <message numerus="yes">
        <source>and %n more findings: the full report lists them (%1 lines)</source>
        <translation>
            <numerusform>e %n altro risultato: lo elenca il rapporto completo (%1 righe)</numerusform>
            <numerusform>e altri %n risultati: li elenca il rapporto completo (%1 righe)</numerusform>
        </translation>
    </message>
    <message>
        <source>its sample rate of %1 Hz lies outside 1 Hz to 384 kHz</source>
        <translation>la sua frequenza di campionamento di %1 Hz è fuori dall’intervallo da 1 Hz a 384 kHz</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: its loop lies outside its part of the sample and is left out</source>
        <translation>%1: il suo loop cade fuori dalla sua parte del campione e viene escluso</translation>
    </message>
    <message>
        <source>its sample cannot be read: %1</source>
        <translation>il suo campione non si può leggere: %1</translation>
    </message>
    <message>
        <source>its sample holds no frames</source>
        <translation>il suo campione non contiene alcun frame</translation>
    </message>
    <message>
        <source>its part of the sample is empty</source>
        <translation>la sua parte del campione è vuota</translation>
    </message>
    <message>
        <source>it sounds more than ten octaves from its slot&apos;s pitch</source>
        <translation>suona a più di dieci ottave dall’altezza del suo slot</translation>
    </message>
    <message>
        <source>taken to its slot&apos;s pitch it would play longer than a slot may hold</source>
        <translation>portato all’altezza del suo slot suonerebbe più a lungo di quanto uno slot possa contenere</translation>
    </message>
    <message>
        <source> it has no zones</source>
        <translation> non ha alcuna zona</translation>
    </message>
    <message numerus="yes">
        <source>and %n zones more</source>
        <translation>
            <numerusform>e %n altra zona</numerusform>
            <numerusform>e altre %n zone</numerusform>
        </translation>
    </message>
    <message>
        <source>keys %1-%2 of %3</source>
        <translation>tasti %1-%2 di %3</translation>
    </message>
    <message>
        <source>%1: its tuning of %2 cents takes KEY outside the keyboard; FINE is left at 0</source>
        <translation>%1: la sua intonazione di %2 cent porta KEY fuori dalla tastiera; FINE resta a 0</translation>
    </message>
    <message>
        <source>%1: left out: %2</source>
        <translation>%1: esclusa: %2</translation>
    </message>
    <message>
        <source>%1: sounds with %2 over keys %3-%4; mixed into its slot at its own pitch, level and pan</source>
        <translation>%1: suona con %2 sui tasti %3-%4; mixata nel suo slot alla propria altezza, livello e pan</translation>
    </message>
    <message>
        <source>%1 and its layers (keys %2-%3)</source>
        <translation>%1 e i suoi layer (tasti %2-%3)</translation>
    </message>
    <message>
        <source>%1: play unlooped: %2</source>
        <translation>%1: suonano senza loop: %2</translation>
    </message>
    <message>
        <source>%1: together they exceed full scale; the mix is scaled down %2</source>
        <translation>%1: insieme superano il fondo scala; il mix è abbassato di %2</translation>
    </message>
    <message>
        <source>%1, VOLUME raised %2</source>
        <translation>%1, VOLUME alzato di %2</translation>
    </message>
    <message>
        <source>%1; the slot plays %2 below the preset</source>
        <translation>%1; lo slot suona %2 sotto il preset</translation>
    </message>
    <message>
        <source>there is no preset %1</source>
        <translation>non c’è alcun preset %1</translation>
    </message>
    <message>
        <source>the import was cancelled</source>
        <translation>l’importazione è stata annullata</translation>
    </message>
    <message>
        <source>the WAV file %1 cannot be written: %2</source>
        <translation>il file WAV %1 non si può scrivere: %2</translation>
    </message>
    <message>
        <source>no zone of preset &quot;%1&quot; could be imported:%2</source>
        <translation>nessuna zona del preset “%1” si è potuta importare:%2</translation>
    </message>
    <message>
        <source>the MSP file %1 cannot be written: %2</source>
        <translation>il file MSP %1 non si può scrivere: %2</translation>
    </message>
    <message>
        <source>their loops run over %1 and %2 frames</source>
        <translation>i loro loop durano %1 e %2 frame</translation>
    </message>
    <message>
        <source>a layer that does not loop sounds on into the loop of another</source>
        <translation>un layer senza loop continua a suonare dentro il loop di un altro</translation>
    </message>
    <message>
        <source>their loop would end beyond the longest sound a slot may hold</source>
        <translation>il loro loop finirebbe oltre il suono più lungo che uno slot possa contenere</translation>
    </message>
    <message>
        <source>%1, %2, %3 shared by several kits (%4 saved)</source>
        <translation>%1, %2, %3 condivisi da più kit (%4 risparmiate)</translation>
    </message>
    <message numerus="yes">
        <source>%n kits written</source>
        <translation>
            <numerusform>%n kit scritto</numerusform>
            <numerusform>%n kit scritti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n WAV files written</source>
        <translation>
            <numerusform>%n file WAV scritto</numerusform>
            <numerusform>%n file WAV scritti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n copies</source>
        <translation>
            <numerusform>%n copia</numerusform>
            <numerusform>%n copie</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; cancelled before the last presets</source>
        <translation>%1; annullato prima degli ultimi preset</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>non si può leggere: %1</translation>
    </message>
    <message>
        <source>its kind is not known: SoundFont (.sf2, .sf3), SFZ (.sfz), DLS (.dls) and GigaStudio (.gig) files can be imported</source>
        <translation>il suo tipo non è noto: si possono importare file SoundFont (.sf2, .sf3), SFZ (.sfz), DLS (.dls) e GigaStudio (.gig)</translation>
    </message>
    <message>
        <source>its points %1 to %2 lie outside the file&apos;s sample data</source>
        <translation>i suoi punti da %1 a %2 cadono fuori dai dati dei campioni del file</translation>
    </message>
    <message>
        <source>its sample data is cut short</source>
        <translation>i suoi dati di campione sono troncati</translation>
    </message>
    <message>
        <source>its bytes %1 to %2 lie outside the file&apos;s sample data</source>
        <translation>i suoi byte da %1 a %2 cadono fuori dai dati dei campioni del file</translation>
    </message>
    <message>
        <source>zone %1 (instrument &quot;%2&quot;)</source>
        <translation>zona %1 (strumento “%2”)</translation>
    </message>
    <message>
        <source>it is no readable SoundFont: %1</source>
        <translation>non è un SoundFont leggibile: %1</translation>
    </message>
    <message>
        <source>it holds no preset</source>
        <translation>non contiene alcun preset</translation>
    </message>
    <message>
        <source>it is longer than the %1 bytes left for the instrument&apos;s text</source>
        <translation>è più lungo dei %1 byte rimasti per il testo dello strumento</translation>
    </message>
    <message>
        <source>region at %1 line %2</source>
        <translation>regione in %1 alla riga %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no number</source>
        <translation>%1 “%2” non è un numero</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no number from -100 to 100</source>
        <translation>%1 “%2” non è un numero da -100 a 100</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no whole number from %3 to %4</source>
        <translation>%1 “%2” non è un numero intero da %3 a %4</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no key</source>
        <translation>%1 “%2” non è un tasto</translation>
    </message>
    <message>
        <source>its sample &quot;%1&quot; is a built-in waveform, not a file</source>
        <translation>il suo campione “%1” è una forma d’onda interna, non un file</translation>
    </message>
    <message>
        <source>its sample file &quot;%1&quot; is missing</source>
        <translation>manca il suo file di campione “%1”</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no frame number</source>
        <translation>%1 “%2” non è un numero di frame</translation>
    </message>
    <message>
        <source>it is switched off (end=-1)</source>
        <translation>è disattivata (end=-1)</translation>
    </message>
    <message>
        <source>its end is not after its offset</source>
        <translation>la sua fine non viene dopo il suo offset</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is unknown</source>
        <translation>%1 “%2” è sconosciuto</translation>
    </message>
    <message>
        <source>opcodes not imported: %1</source>
        <translation>opcode non importati: %1</translation>
    </message>
    <message>
        <source>headers not imported: %1</source>
        <translation>header non importati: %1</translation>
    </message>
    <message>
        <source>files included again, read the first time only: %1</source>
        <translation>file inclusi di nuovo, letti solo la prima volta: %1</translation>
    </message>
    <message>
        <source>%1 is included more than %2 levels deep</source>
        <translation>%1 è incluso a più di %2 livelli di profondità</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 non si può leggere: %2</translation>
    </message>
    <message>
        <source>%1 includes itself</source>
        <translation>%1 include sé stesso</translation>
    </message>
    <message>
        <source>it has %1 channels; only mono and stereo can be imported</source>
        <translation>ha %1 canali; si possono importare solo mono e stereo</translation>
    </message>
    <message>
        <source>it is too long or has no sample rate</source>
        <translation>è troppo lungo o non ha una frequenza di campionamento</translation>
    </message>
    <message>
        <source>its left half plays at %1 Hz, its right half at %2 Hz</source>
        <translation>la sua metà sinistra suona a %1 Hz, la destra a %2 Hz</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1: left and right halves of one sound, joined into a stereo sample</source>
        <translation>%1: metà sinistra e destra di un solo suono, unite in un campione stereo</translation>
    </message>
    <message>
        <source>its Ogg Vorbis stream cannot be read: %1</source>
        <translation>il suo flusso Ogg Vorbis non si può leggere: %1</translation>
    </message>
    <message>
        <source>its Ogg Vorbis stream has %1 channels, not one</source>
        <translation>il suo flusso Ogg Vorbis ha %1 canali, non uno</translation>
    </message>
    <message>
        <source>its Ogg Vorbis stream decodes to more than %1 points</source>
        <translation>il suo flusso Ogg Vorbis si decodifica in più di %1 punti</translation>
    </message>
    <message>
        <source>its Ogg Vorbis stream holds no sound</source>
        <translation>il suo flusso Ogg Vorbis non contiene alcun suono</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>it plays on key release</source>
        <translation>suona al rilascio del tasto</translation>
    </message>
    <message>
        <source>round robin %1 of %2; the first is kept</source>
        <translation>round robin %1 di %2; si tiene il primo</translation>
    </message>
    <message>
        <source>its key or velocity range is empty</source>
        <translation>la sua estensione di tasti o di velocity è vuota</translation>
    </message>
    <message>
        <source>velocities %1-%2: only the layer holding velocity %3 is kept</source>
        <translation>velocity %1-%2: si tiene solo il layer che contiene la velocity %3</translation>
    </message>
    <message>
        <source>velocities %1-%2: only the loudest layer is kept</source>
        <translation>velocity %1-%2: si tiene solo il layer più forte</translation>
    </message>
    <message>
        <source>every key of it is played by a zone nearer in pitch</source>
        <translation>ogni suo tasto è suonato da una zona più vicina in altezza</translation>
    </message>
    <message>
        <source>it sounds with another zone over the same keys from the same root; one zone plays each key</source>
        <translation>suona con un’altra zona sugli stessi tasti dalla stessa nota base; una sola zona suona ogni tasto</translation>
    </message>
    <message>
        <source>keys %1-%2: more than %3 zones; its neighbours play its keys</source>
        <translation>tasti %1-%2: più di %3 zone; le vicine ne suonano i tasti</translation>
    </message>
    <message>
        <source>its colh chunk is missing</source>
        <translation>manca il suo chunk colh</translation>
    </message>
    <message>
        <source>its pool table (ptbl chunk) is missing</source>
        <translation>manca la sua tabella pool (chunk ptbl)</translation>
    </message>
    <message>
        <source>its lists nest too deep</source>
        <translation>le sue liste sono annidate troppo in profondità</translation>
    </message>
    <message>
        <source>its %1 runs past the end of the file</source>
        <translation>il suo %1 va oltre la fine del file</translation>
    </message>
    <message>
        <source>its %1 runs past the end of its %2 list</source>
        <translation>il suo %1 va oltre la fine della sua lista %2</translation>
    </message>
    <message>
        <source>a LIST chunk is too short for its type</source>
        <translation>un chunk LIST è troppo corto per il suo tipo</translation>
    </message>
    <message>
        <source>a region holds more than 256 dimension regions</source>
        <translation>una regione contiene più di 256 regioni di dimensione</translation>
    </message>
    <message>
        <source>a sample (wave list) has no data chunk</source>
        <translation>un campione (lista wave) non ha un chunk data</translation>
    </message>
    <message>
        <source>an instrument header (insh chunk) is too short</source>
        <translation>un’intestazione di strumento (chunk insh) è troppo corta</translation>
    </message>
    <message>
        <source>a wave link (wlnk chunk) is too short</source>
        <translation>un collegamento wave (chunk wlnk) è troppo corto</translation>
    </message>
    <message>
        <source>its pool table (ptbl chunk)</source>
        <translation>la sua tabella pool (chunk ptbl)</translation>
    </message>
    <message numerus="yes">
        <source>%1 counts %n samples but holds fewer</source>
        <translation>
            <numerusform>%1 conta %n campione ma ne contiene meno</numerusform>
            <numerusform>%1 conta %n campioni ma ne contiene meno</numerusform>
        </translation>
    </message>
    <message>
        <source>a sampler chunk (wsmp)</source>
        <translation>un chunk di campionatore (wsmp)</translation>
    </message>
    <message numerus="yes">
        <source>%1 counts %n loops but holds fewer</source>
        <translation>
            <numerusform>%1 conta %n loop ma ne contiene meno</numerusform>
            <numerusform>%1 conta %n loop ma ne contiene meno</numerusform>
        </translation>
    </message>
    <message>
        <source>an articulation chunk (%1)</source>
        <translation>un chunk di articolazione (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%1 counts %n connections but holds fewer</source>
        <translation>
            <numerusform>%1 conta %n connessione ma ne contiene meno</numerusform>
            <numerusform>%1 conta %n connessioni ma ne contiene meno</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is too short</source>
        <translation>%1 è troppo corto</translation>
    </message>
    <message>
        <source>a region header (rgnh chunk) is too short</source>
        <translation>un’intestazione di regione (chunk rgnh) è troppo corta</translation>
    </message>
    <message>
        <source>a region&apos;s keys %1 to %2 lie outside 0 to 127</source>
        <translation>i tasti %1-%2 di una regione cadono fuori da 0-127</translation>
    </message>
    <message>
        <source>a sample&apos;s format (fmt chunk) is too short</source>
        <translation>il formato di un campione (chunk fmt) è troppo corto</translation>
    </message>
    <message>
        <source>a sample&apos;s format gives no bytes to a frame</source>
        <translation>il formato di un campione non dà byte a un frame</translation>
    </message>
    <message>
        <source>a region&apos;s link chunk (3lnk) is too short</source>
        <translation>il chunk di collegamento (3lnk) di una regione è troppo corto</translation>
    </message>
    <message>
        <source>a region&apos;s link chunk (3lnk) counts %1 dimension regions but holds %2</source>
        <translation>il chunk di collegamento (3lnk) di una regione conta %1 regioni di dimensione ma ne contiene %2</translation>
    </message>
    <message>
        <source>a region&apos;s dimension has more zones than its bits hold</source>
        <translation>una dimensione di una regione ha più zone di quante ne contengano i suoi bit</translation>
    </message>
    <message>
        <source>a region&apos;s dimensions address dimension regions it lacks</source>
        <translation>le dimensioni di una regione indirizzano regioni di dimensione che le mancano</translation>
    </message>
    <message>
        <source>a region links to sample %1 of a pool table of %2</source>
        <translation>una regione rimanda al campione %1 di una tabella pool di %2</translation>
    </message>
    <message>
        <source>%1 list</source>
        <translation>lista %1</translation>
    </message>
    <message>
        <source>%1 chunk</source>
        <translation>chunk %1</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>non si può aprire</translation>
    </message>
    <message>
        <source>it is no DLS file (no RIFF DLS header)</source>
        <translation>non è un file DLS (manca l’intestazione RIFF DLS)</translation>
    </message>
    <message>
        <source>it is cut short: its header gives %1 bytes, the file holds %2</source>
        <translation>è troncato: la sua intestazione indica %1 byte, il file ne contiene %2</translation>
    </message>
    <message>
        <source>its %1 table points outside the next table</source>
        <translation>la sua tabella di %1 punta fuori dalla tabella successiva</translation>
    </message>
    <message>
        <source>it is no SoundFont (no RIFF sfbk header)</source>
        <translation>non è un SoundFont (manca l’intestazione RIFF sfbk)</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>è troncato</translation>
    </message>
    <message>
        <source>its %1 chunk runs past the end of the file</source>
        <translation>il suo chunk %1 va oltre la fine del file</translation>
    </message>
    <message>
        <source>a chunk of its %1 list runs past the list&apos;s end</source>
        <translation>un chunk della sua lista %1 va oltre la fine della lista</translation>
    </message>
    <message>
        <source>its preset data is cut short</source>
        <translation>i suoi dati dei preset sono troncati</translation>
    </message>
    <message>
        <source>its INFO list with the version is missing</source>
        <translation>manca la sua lista INFO con la versione</translation>
    </message>
    <message>
        <source>it holds no sample data</source>
        <translation>non contiene dati di campione</translation>
    </message>
    <message>
        <source>its %1 chunk is missing or not whole records</source>
        <translation>il suo chunk %1 manca o non è fatto di record interi</translation>
    </message>
    <message>
        <source>it holds no preset or no instrument</source>
        <translation>non contiene alcun preset o alcuno strumento</translation>
    </message>
    <message>
        <source>preset</source>
        <translation>preset</translation>
    </message>
    <message>
        <source>preset zone</source>
        <translation>zone di preset</translation>
    </message>
    <message>
        <source>instrument</source>
        <translation>strumenti</translation>
    </message>
    <message>
        <source>instrument zone</source>
        <translation>zone di strumento</translation>
    </message>
    <message>
        <source>a zone names a missing instrument</source>
        <translation>una zona indica uno strumento mancante</translation>
    </message>
    <message>
        <source>a zone names a missing sample</source>
        <translation>una zona indica un campione mancante</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Could not make the folder %1.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>Import Instrument</source>
        <translation>Importa strumento</translation>
    </message>
    <message>
        <source>&amp;Preset of %1:</source>
        <translation>&amp;Preset di %1:</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Bank/Program</source>
        <translation>Banco/Programma</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Keep the layer played at &amp;velocity:</source>
        <translation>Mantieni lo strato suonato a &amp;velocity:</translation>
    </message>
    <message>
        <source>Write the kit to the &amp;folder:</source>
        <translation>Scrivi il kit nella &amp;cartella:</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>S&amp;cegli…</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <source>Folder for the Kit</source>
        <translation>Cartella per il kit</translation>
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
PITCH FIXED: la sua altezza originale su ogni tasto</translation>
    </message>
    <message>
        <source>  START %1 above END %2</source>
        <translation>  START %1 sopra END %2</translation>
    </message>
</context>
<context>
    <name>KeyMapWindow</name>
    <message>
        <source>Key Map</source>
        <translation>Mappa dei tasti</translation>
    </message>
    <message>
        <source>Drag a bar&apos;s ends to set START and END, its mark to set KEY.   Red: keys more than one sample plays.   Yellow: keys no sample plays.</source>
        <translation>Trascina le estremità di una barra per impostare START ed END, il suo segno per impostare KEY.   Rosso: tasti suonati da più di un campione.   Giallo: tasti che nessun campione suona.</translation>
    </message>
    <message>
        <source>Plays each sample at its KEY, FINE, PITCH and VOLUME, the kit&apos;s OCTAVE and FINE TUNE, its loop while held; envelope, filter, effects and velocity curve are the instrument&apos;s own and not imitated.   Keys Z-M, Q-U: C%1 up; Page Up/Down: octave.</source>
        <translation>Suona ogni campione con KEY, FINE, PITCH e VOLUME, OCTAVE e FINE TUNE del kit, il suo loop finché è tenuto; inviluppo, filtro, effetti e curva di velocity sono dello strumento e non vengono imitati.   Tasti Z-M, Q-U: da C%1 in su; Pagina su/giù: ottava.</translation>
    </message>
</context>
<context>
    <name>KeyMapping</name>
    <message>
        <source>its WAV file is missing</source>
        <translation>manca il suo file WAV</translation>
    </message>
    <message>
        <source>its WAV file cannot be read as audio</source>
        <translation>il suo file WAV non si può leggere come audio</translation>
    </message>
    <message>
        <source>no note in its smpl chunk or name, and no clear pitch</source>
        <translation>nessuna nota nel blocco smpl né nel nome, e nessuna altezza chiara</translation>
    </message>
    <message>
        <source>from the smpl chunk of %1</source>
        <translation>dal blocco smpl di %1</translation>
    </message>
    <message>
        <source>from the smpl chunk of %1, though it sounds near %2</source>
        <translation>dal blocco smpl di %1, anche se suona vicino a %2</translation>
    </message>
    <message>
        <source>from the name %1, in the octave it sounds</source>
        <translation>dal nome %1, nell’ottava in cui suona</translation>
    </message>
    <message>
        <source>from the name %1</source>
        <translation>dal nome %1</translation>
    </message>
    <message>
        <source>from the pitch of %1</source>
        <translation>dall’altezza di %1</translation>
    </message>
    <message>
        <source>kept: %1</source>
        <translation>mantenuto: %1</translation>
    </message>
    <message>
        <source>names read with %1 as middle C, as their sounds say</source>
        <translation>nomi letti con %1 come Do centrale, come dicono i loro suoni</translation>
    </message>
    <message>
        <source>%1 %2: KEY %3 %4</source>
        <translation>%1 %2: KEY %3 %4</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(senza nome)</translation>
    </message>
</context>
<context>
    <name>KitCheck</name>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>the sample count is %1, above the 64 slots a kit has</source>
        <translation>il numero di campioni è %1, oltre i 64 slot di un kit</translation>
    </message>
    <message>
        <source>the sample has no name</source>
        <translation>il campione non ha nome</translation>
    </message>
    <message>
        <source>the name %1 is no 8.3 file name: FAT allows only letters, digits and ! # $ % &amp; &apos; ( ) - @ ^ _ ` { } ~</source>
        <translation>il nome %1 non è un nome di file 8.3: FAT ammette solo lettere, cifre e ! # $ % &amp; &apos; ( ) - @ ^ _ ` { } ~</translation>
    </message>
    <message>
        <source>the WAV file %1 is missing from the kit&apos;s folder</source>
        <translation>il file WAV %1 manca dalla cartella del kit</translation>
    </message>
    <message>
        <source>%1 was found only as the made-up 8.3 name of %2: copied elsewhere it may be missing or be another file (Kit &gt; Rename WAV Files to Sample Names)</source>
        <translation>%1 è stato trovato solo come nome 8.3 generato di %2: copiato altrove potrebbe mancare o essere un altro file (Kit &gt; Rinomina i file WAV come i campioni)</translation>
    </message>
    <message>
        <source>%1 was found as %2 only by ignoring letter case: where case counts it may be missing</source>
        <translation>%1 è stato trovato come %2 solo ignorando maiuscole e minuscole: dove contano potrebbe mancare</translation>
    </message>
    <message>
        <source>names the same file as slot %1 (%2)</source>
        <translation>indica lo stesso file dello slot %1 (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be read as audio: %2</source>
        <translation>%1 non si può leggere come audio: %2</translation>
    </message>
    <message>
        <source>%1 is no WAV file: it is %2, %3</source>
        <translation>%1 non è un file WAV: è %2, %3</translation>
    </message>
    <message>
        <source>%1 plays nothing: it holds %2</source>
        <translation>%1 non suona nulla: contiene %2</translation>
    </message>
    <message>
        <source>%1: its smpl loop from frame %2 to %3 is empty; the note plays without it</source>
        <translation>%1: il suo loop smpl dal frame %2 al %3 è vuoto; la nota suona senza</translation>
    </message>
    <message>
        <source>%1: its smpl loop from frame %2 to %3 runs past its last frame (%4); the note plays without it</source>
        <translation>%1: il suo loop smpl dal frame %2 al %3 va oltre il suo ultimo frame (%4); la nota suona senza</translation>
    </message>
    <message>
        <source>alternating</source>
        <translation>alternato</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>all&apos;indietro</translation>
    </message>
    <message>
        <source>of an unknown kind</source>
        <translation>di tipo sconosciuto</translation>
    </message>
    <message>
        <source>%1: its smpl loop from frame %2 to %3 is %4; the kit player plays it forward</source>
        <translation>%1: il suo loop smpl dal frame %2 al %3 è %4; il lettore del kit lo suona in avanti</translation>
    </message>
    <message>
        <source>%1 holds %2 at %3 Hz, not 16-bit PCM: Export Kit to Folder can convert it (&quot;Convert samples to 16-bit 44.1 kHz PCM&quot;, or --export --convert)</source>
        <translation>%1 contiene %2 a %3 Hz, non PCM a 16 bit: Esporta kit in una cartella può convertirlo (&quot;Converti i campioni in PCM a 16 bit e 44,1 kHz&quot;, o --export --convert)</translation>
    </message>
    <message>
        <source>%1 holds %2 at %3 Hz, not 44100 Hz: Export Kit to Folder can convert it (&quot;Convert samples to 16-bit 44.1 kHz PCM&quot;, or --export --convert)</source>
        <translation>%1 contiene %2 a %3 Hz, non a 44100 Hz: Esporta kit in una cartella può convertirlo (&quot;Converti i campioni in PCM a 16 bit e 44,1 kHz&quot;, o --export --convert)</translation>
    </message>
    <message>
        <source>%1 has %2 channels: the instrument plays mono and stereo only, and no conversion mixes it down</source>
        <translation>%1 ha %2 canali: lo strumento suona solo mono e stereo, e nessuna conversione lo riduce</translation>
    </message>
    <message>
        <source>the name %1 differs from slot %2&apos;s %3 only in letter case: on a FAT stick, as the instrument reads it, both name one file</source>
        <translation>il nome %1 differisce da %3 dello slot %2 solo per maiuscole e minuscole: su una chiavetta FAT, come la legge lo strumento, indicano lo stesso file</translation>
    </message>
    <message>
        <source>no sample frames</source>
        <translation>nessun frame</translation>
    </message>
    <message>
        <source>a single sample frame</source>
        <translation>un solo frame</translation>
    </message>
    <message>
        <source>only silence</source>
        <translation>solo silenzio</translation>
    </message>
    <message>
        <source>the smpl chunk of %1 gives the root key %2, but it sounds near %3</source>
        <translation>il blocco smpl di %1 indica la nota base %2, ma suona vicino a %3</translation>
    </message>
    <message>
        <source>KEY %1 is not the note %2 sounds: it sounds near %3%4</source>
        <translation>KEY %1 non è la nota che suona %2: suona vicino a %3%4</translation>
    </message>
    <message>
        <source>KEY %1 with FINE %2 is not the note %3 sounds: it sounds near %4%5</source>
        <translation>KEY %1 con FINE %2 non è la nota che suona %3: suona vicino a %4%5</translation>
    </message>
    <message>
        <source>, an octave below</source>
        <translation>, un&apos;ottava sotto</translation>
    </message>
    <message>
        <source>, an octave above</source>
        <translation>, un&apos;ottava sopra</translation>
    </message>
    <message>
        <source>, %1 octaves below</source>
        <translation>, %1 ottave sotto</translation>
    </message>
    <message>
        <source>, %1 octaves above</source>
        <translation>, %1 ottave sopra</translation>
    </message>
    <message>
        <source>START %1 is above END %2</source>
        <translation>START %1 è sopra END %2</translation>
    </message>
    <message>
        <source>KEY %1 is outside its range %2</source>
        <translation>KEY %1 è fuori dalla sua estensione %2</translation>
    </message>
    <message>
        <source>%1 is never heard: %2, listed first, plays all its keys; Kit &gt; Map Keys splits the keyboard</source>
        <translation>%1 non si sente mai: %2, elencato per primo, ne suona tutti i tasti; Kit &gt; Mappa i tasti divide la tastiera</translation>
    </message>
    <message>
        <source>%1 are never heard: %2, listed first, plays all their keys; Kit &gt; Map Keys splits the keyboard</source>
        <translation>%1 non si sentono mai: %2, elencato per primo, ne suona tutti i tasti; Kit &gt; Mappa i tasti divide la tastiera</translation>
    </message>
    <message>
        <source>%1 is never heard: %2, listed earlier, plays all its keys; Kit &gt; Map Keys splits the keyboard</source>
        <translation>%1 non si sente mai: %2, elencato prima, ne suona tutti i tasti; Kit &gt; Mappa i tasti divide la tastiera</translation>
    </message>
    <message>
        <source>%1 are never heard: %2, listed earlier, plays all their keys; Kit &gt; Map Keys splits the keyboard</source>
        <translation>%1 non si sentono mai: %2, elencato prima, ne suona tutti i tasti; Kit &gt; Mappa i tasti divide la tastiera</translation>
    </message>
    <message>
        <source>%1 is never heard: %2, listed earlier, play all its keys; Kit &gt; Map Keys splits the keyboard</source>
        <translation>%1 non si sente mai: %2, elencati prima, ne suonano tutti i tasti; Kit &gt; Mappa i tasti divide la tastiera</translation>
    </message>
    <message>
        <source>%1 are never heard: %2, listed earlier, play all their keys; Kit &gt; Map Keys splits the keyboard</source>
        <translation>%1 non si sentono mai: %2, elencati prima, ne suonano tutti i tasti; Kit &gt; Mappa i tasti divide la tastiera</translation>
    </message>
    <message>
        <source>slot %1 on %2</source>
        <translation>lo slot %1 su %2</translation>
    </message>
    <message>
        <source>its range %1 overlaps %2</source>
        <translation>la sua estensione %1 si sovrappone a %2</translation>
    </message>
    <message>
        <source>no slot plays %1</source>
        <translation>nessuno slot suona %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>lo slot %1</translation>
    </message>
    <message>
        <source>slots %1</source>
        <translation>gli slot %1</translation>
    </message>
    <message>
        <source>the kit has no file yet: its WAV files were looked for where they were added from</source>
        <translation>il kit non ha ancora un file: i suoi file WAV sono stati cercati dove erano stati aggiunti</translation>
    </message>
</context>
<context>
    <name>KitCheckWindow</name>
    <message>
        <source>No errors, no warnings: the kit is ready for the instrument.</source>
        <translation>Nessun errore, nessun avviso: il kit è pronto per lo strumento.</translation>
    </message>
    <message>
        <source>Double-click a finding to select its sample.</source>
        <translation>Fai doppio clic su un risultato per selezionarne il campione.</translation>
    </message>
    <message>
        <source>Kit Check</source>
        <translation>Controllo del kit</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravità</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Check &amp;Again</source>
        <translation>&amp;Ricontrolla</translation>
    </message>
    <message>
        <source>kit</source>
        <translation>kit</translation>
    </message>
    <message>
        <source>error</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avviso</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n errore</numerusform>
            <numerusform>%n errori</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n avviso</numerusform>
            <numerusform>%n avvisi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KitExport</name>
    <message>
        <source>Export cancelled. </source>
        <translation>Esportazione annullata. </translation>
    </message>
    <message>
        <source>%1 file(s) to %2</source>
        <translation>%1 file in %2</translation>
    </message>
    <message>
        <source>Nothing was copied to %1.
</source>
        <translation>Nulla è stato copiato in %1.
</translation>
    </message>
    <message>
        <source>Copied %1, each compared byte for byte, but the folder could not be flushed to the device (%2): the copies may not all be on it yet:
</source>
        <translation>Copiati %1, ciascuno confrontato byte per byte, ma non è stato possibile scrivere la cartella sul dispositivo (%2): le copie potrebbero non esserci ancora tutte:
</translation>
    </message>
    <message>
        <source>Copied %1, each verified byte for byte:
</source>
        <translation>Copiati %1, ciascuno verificato byte per byte:
</translation>
    </message>
    <message>
        <source>Converted %1 WAV file(s) to 16-bit 44.1 kHz PCM, each read back (the originals are left as they are)</source>
        <translation>Convertiti %1 file WAV in PCM a 16 bit e 44,1 kHz, ciascuno riletto (gli originali restano come sono)</translation>
    </message>
    <message>
        <source>Not copied (cancelled)</source>
        <translation>Non copiati (annullato)</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riusciti</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Mancanti</translation>
    </message>
    <message>
        <source>Renamed in %1 (other kits there name these files; the kit itself is unchanged)</source>
        <translation>Rinominati in %1 (altri kit lì nominano questi file; il kit stesso resta invariato)</translation>
    </message>
    <message>
        <source>Shared with the kits in %1, not copied again</source>
        <translation>Condivisi con i kit in %1, non copiati di nuovo</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>Non letti</translation>
    </message>
</context>
<context>
    <name>KitExportFlow</name>
    <message>
        <source>Could not export the kit.</source>
        <translation>Impossibile esportare il kit.</translation>
    </message>
    <message>
        <source>These files are in %1 already, and no other kit there names them:</source>
        <translation>Questi file sono già in %1, e nessun altro kit lì li nomina:</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Replace them ? Nothing is copied otherwise.</source>
        <translation><byte value="xd"/>
Sostituirli? Altrimenti non si copia nulla.</translation>
    </message>
    <message>
        <source>Exporting the kit to %1…</source>
        <translation>Esportazione del kit in %1…</translation>
    </message>
</context>
<context>
    <name>LevelBalance</name>
    <message>
        <source>it cannot be read as audio: %1</source>
        <translation>non si può leggere come audio: %1</translation>
    </message>
    <message>
        <source>its header gives %1 channel(s) at %2 Hz</source>
        <translation>la sua intestazione indica %1 canale/i a %2 Hz</translation>
    </message>
    <message>
        <source>the loudness meter refused %1 Hz</source>
        <translation>il misuratore di loudness ha rifiutato %1 Hz</translation>
    </message>
    <message>
        <source>the loudness meter failed</source>
        <translation>il misuratore di loudness non è riuscito</translation>
    </message>
    <message>
        <source>it is silent</source>
        <translation>è muto</translation>
    </message>
    <message>
        <source>it is silent or below the -70 LUFS gate</source>
        <translation>è muto o sotto la soglia di -70 LUFS</translation>
    </message>
    <message>
        <source>its WAV file is missing</source>
        <translation>manca il suo file WAV</translation>
    </message>
    <message>
        <source>VOLUME %1 kept: %2</source>
        <translation>VOLUME %1 mantenuto: %2</translation>
    </message>
    <message>
        <source>%1 dBFS peak, VOLUME %2</source>
        <translation>picco di %1 dBFS, VOLUME %2</translation>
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
        <translation>(senza nome)</translation>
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
        <translation>La catena di effetti, OFF o una di nove catene; apre un elenco.</translation>
    </message>
    <message>
        <source>OCTAVE choices</source>
        <translation>Scelte di OCTAVE</translation>
    </message>
    <message>
        <source>EFFECTS choices</source>
        <translation>Scelte di EFFECTS</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Campioni</translation>
    </message>
    <message>
        <source>The kit&apos;s samples, one a line; selecting one shows its settings and previews its WAV file.</source>
        <translation>I campioni del kit, uno per riga; selezionandone uno se ne vedono le impostazioni e si ascolta il suo file WAV.</translation>
    </message>
    <message>
        <source>Adds WAV files as samples, up to 64.</source>
        <translation>Aggiunge file WAV come campioni, fino a 64.</translation>
    </message>
    <message>
        <source>Removes the selected sample from the kit.</source>
        <translation>Rimuove dal kit il campione selezionato.</translation>
    </message>
    <message>
        <source>Plays a sample&apos;s WAV file as soon as it is selected.</source>
        <translation>Suona il file WAV di un campione appena viene selezionato.</translation>
    </message>
    <message>
        <source>Editor of Ketron SD1 multisample (MSP) files.</source>
        <translation>Editor dei file multisample (MSP) del Ketron SD1.</translation>
    </message>
    <message>
        <source>The open kit</source>
        <translation>Il kit aperto</translation>
    </message>
    <message>
        <source>The file %1</source>
        <translation>Il file %1</translation>
    </message>
    <message>
        <source>%1 is not an MSP file: %2.</source>
        <translation>%1 non è un file MSP: %2.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Set for &amp;All Samples</source>
        <translation>Imposta per &amp;tutti i campioni</translation>
    </message>
    <message>
        <source>Re&amp;name Sample…</source>
        <translation>Rinomi&amp;na campione…</translation>
    </message>
    <message>
        <source>&amp;Check Kit</source>
        <translation>&amp;Controlla kit</translation>
    </message>
    <message>
        <source>&amp;Map Keys</source>
        <translation>&amp;Mappa i tasti</translation>
    </message>
    <message>
        <source>&amp;Export Kit to Folder…</source>
        <translation>&amp;Esporta kit in una cartella…</translation>
    </message>
    <message>
        <source>&amp;Rename WAV Files to Sample Names</source>
        <translation>&amp;Rinomina i file WAV come i campioni</translation>
    </message>
    <message>
        <source>&amp;Balance Levels</source>
        <translation>&amp;Bilancia i livelli</translation>
    </message>
    <message>
        <source>&amp;Key Map</source>
        <translation>Mappa dei &amp;tasti</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuale</translation>
    </message>
    <message>
        <source>About &amp;Quorvel</source>
        <translation>Informazioni su &amp;Quorvel</translation>
    </message>
    <message>
        <source>Quorvel Manual</source>
        <translation>Manuale di Quorvel</translation>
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
Un editor per i file multisample (MSP) del Ketron SD1.<byte value="xd"/>
<byte value="xd"/>
Licenza: GNU General Public License, versione 3 o successiva (GPL-3.0-or-later).<byte value="xd"/>
<byte value="xd"/>
Realizzato con Qt %2, libsndfile, libsoxr, libgig, libebur128 e RtMidi.</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>Informazioni su Quorvel</translation>
    </message>
    <message>
        <source>%1 of these WAV files lie in another folder than the kit&apos;s (%2). The kit finds its WAV files only in its own folder.<byte value="xd"/>
<byte value="xd"/>
Copy them into the kit&apos;s folder?<byte value="xd"/>
<byte value="xd"/>
Yes copies them, No adds them where they are, Cancel adds nothing.</source>
        <translation>%1 di questi file WAV si trovano in una cartella diversa da quella del kit (%2). Il kit trova i suoi file WAV solo nella propria cartella.<byte value="xd"/>
<byte value="xd"/>
Copiarli nella cartella del kit?<byte value="xd"/>
<byte value="xd"/>
Sì li copia, No li aggiunge dove sono, Annulla non aggiunge nulla.</translation>
    </message>
    <message>
        <source>%1 already holds another file named %2.</source>
        <translation>%1 contiene già un altro file di nome %2.</translation>
    </message>
    <message>
        <source>%1 already holds %3, whose name differs from %2 only in letter case: on a FAT stick, as the instrument reads it, both would be one file.</source>
        <translation>%1 contiene già %3, il cui nome differisce da %2 solo per maiuscole e minuscole: su una chiavetta FAT, come la legge lo strumento, sarebbero un unico file.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Yes takes the file already there, No leaves %1 out, Cancel stops.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Sì usa il file già presente, No esclude %1, Annulla interrompe.</translation>
    </message>
    <message>
        <source>These files could not be copied into %1 and are left out:<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Questi file non si sono potuti copiare in %1 e sono esclusi:<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The kit&apos;s %1 WAV files lie in %2, not beside the kit saved in %3, where the kit finds them.<byte value="xd"/>
<byte value="xd"/>
Copy them into %3 too?</source>
        <translation>I %1 file WAV del kit si trovano in %2, non accanto al kit salvato in %3, dove il kit li cerca.<byte value="xd"/>
<byte value="xd"/>
Copiarli anche in %3?</translation>
    </message>
    <message>
        <source>The kit&apos;s overall level, 0 to 63.</source>
        <translation>Il livello generale del kit, da 0 a 63.</translation>
    </message>
    <message>
        <source>The kit&apos;s reverb amount, 0 to 63.</source>
        <translation>La quantità di riverbero del kit, da 0 a 63.</translation>
    </message>
    <message>
        <source>The octave the whole kit is shifted by, -2 to +2; opens a list.</source>
        <translation>L&apos;ottava di cui è trasposto l&apos;intero kit, da -2 a +2; apre un elenco.</translation>
    </message>
    <message>
        <source>The kit&apos;s fine tuning, -64 to 64 (0 is in tune).</source>
        <translation>L&apos;intonazione fine del kit, da -64 a 64 (0 è intonato).</translation>
    </message>
    <message>
        <source>The amount of the first effect of the chain, 0 to 63.</source>
        <translation>La quantità del primo effetto della catena, da 0 a 63.</translation>
    </message>
    <message>
        <source>The delay&apos;s amount, 0 to 63.</source>
        <translation>La quantità di delay, da 0 a 63.</translation>
    </message>
    <message>
        <source>The chorus&apos;s amount, 0 to 63.</source>
        <translation>La quantità di chorus, da 0 a 63.</translation>
    </message>
    <message>
        <source>The rotary speaker effect, ON or OFF; a click switches it.</source>
        <translation>L&apos;effetto altoparlante rotante, ON o OFF; un clic lo commuta.</translation>
    </message>
    <message>
        <source>The lowest key that plays this sample, C-2 to G8; opens a keyboard.</source>
        <translation>Il tasto più basso che suona questo campione, da C-2 a G8; apre una tastiera.</translation>
    </message>
    <message>
        <source>STANDARD: the sample follows the keys; FIXED: it plays at one pitch on every key. A click switches it.</source>
        <translation>STANDARD: il campione segue i tasti; FIXED: suona alla stessa altezza su ogni tasto. Un clic lo commuta.</translation>
    </message>
    <message>
        <source>The highest key that plays this sample, C-2 to G8; opens a keyboard.</source>
        <translation>Il tasto più alto che suona questo campione, da C-2 a G8; apre una tastiera.</translation>
    </message>
    <message>
        <source>The key at which this sample plays at its own pitch, C-2 to G8; opens a keyboard.</source>
        <translation>Il tasto su cui questo campione suona alla sua altezza originale, da C-2 a G8; apre una tastiera.</translation>
    </message>
    <message>
        <source>This sample&apos;s volume, 0 to 127.</source>
        <translation>Il volume di questo campione, da 0 a 127.</translation>
    </message>
    <message>
        <source>This sample&apos;s fine tuning, 0 to 99.</source>
        <translation>L&apos;intonazione fine di questo campione, da 0 a 99.</translation>
    </message>
    <message>
        <source>The envelope&apos;s attack: how fast the sound rises, 0 to 127.</source>
        <translation>L&apos;attacco dell&apos;inviluppo: quanto velocemente sale il suono, da 0 a 127.</translation>
    </message>
    <message>
        <source>The filter&apos;s cut-off frequency, 3 to 127 (127 leaves the sound open).</source>
        <translation>La frequenza di taglio del filtro, da 3 a 127 (127 lascia il suono aperto).</translation>
    </message>
    <message>
        <source>The envelope&apos;s decay: how fast it falls to the sustain level, 0 to 99.</source>
        <translation>Il decadimento dell&apos;inviluppo: quanto velocemente scende al livello di sustain, da 0 a 99.</translation>
    </message>
    <message>
        <source>The amplifier&apos;s (DCA) offset: where its response to the playing starts, 0 to 7. Shares a byte with DCA SLOP.</source>
        <translation>L&apos;offset dell&apos;amplificatore (DCA): dove inizia la sua risposta al modo di suonare, da 0 a 7. Condivide un byte con DCA SLOP.</translation>
    </message>
    <message>
        <source>The envelope&apos;s sustain level while a key is held, 0 to 127.</source>
        <translation>Il livello di sustain dell&apos;inviluppo mentre un tasto è tenuto, da 0 a 127.</translation>
    </message>
    <message>
        <source>The amplifier&apos;s (DCA) slope: how steeply its response to the playing rises, 1 to 7. Shares a byte with DCA OFFS.</source>
        <translation>La pendenza dell&apos;amplificatore (DCA): quanto ripidamente sale la sua risposta al modo di suonare, da 1 a 7. Condivide un byte con DCA OFFS.</translation>
    </message>
    <message>
        <source>The envelope&apos;s release: how long the sound lasts after the key is let go, 0 to 64.</source>
        <translation>Il rilascio dell&apos;inviluppo: quanto dura il suono dopo che il tasto è lasciato, da 0 a 64.</translation>
    </message>
    <message>
        <source>The filter&apos;s (DCF) offset: where its response to the playing starts, 0 to 7. Shares a byte with DCF SLOP.</source>
        <translation>L&apos;offset del filtro (DCF): dove inizia la sua risposta al modo di suonare, da 0 a 7. Condivide un byte con DCF SLOP.</translation>
    </message>
    <message>
        <source>The filter&apos;s (DCF) slope: how steeply its response to the playing rises, 1 to 7. Shares a byte with DCF OFFS.</source>
        <translation>La pendenza del filtro (DCF): quanto ripidamente sale la sua risposta al modo di suonare, da 1 a 7. Condivide un byte con DCF OFFS.</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>File &amp;recenti</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Nessun file recente</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Svuota l&apos;elenco</translation>
    </message>
    <message>
        <source>%1 is no longer there.<byte value="xd"/>
<byte value="xd"/>
It has been removed from Recent Files.</source>
        <translation>%1 non esiste più.<byte value="xd"/>
<byte value="xd"/>
È stato tolto dai file recenti.</translation>
    </message>
    <message>
        <source>Set %1 for &amp;All Samples</source>
        <translation>Imposta %1 per &amp;tutti i campioni</translation>
    </message>
    <message>
        <source>%1 differs from %2, a sample of the kit, only in letter case: on a FAT stick, as the instrument reads it, both would be one file.<byte value="xd"/>
<byte value="xd"/>
Yes adds it all the same, No leaves it out, Cancel adds nothing.</source>
        <translation>%1 differisce da %2, un campione del kit, solo per maiuscole e minuscole: su una chiavetta FAT, come la legge lo strumento, sarebbero un unico file.<byte value="xd"/>
<byte value="xd"/>
Sì lo aggiunge comunque, No lo esclude, Annulla non aggiunge nulla.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;come...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Kit</source>
        <translation>&amp;Kit</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>Impossibile aprire %1.</translation>
    </message>
    <message>
        <source>Could not save %1.</source>
        <translation>Impossibile salvare %1.</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
<byte value="xd"/>
Do you want to replace it ?</source>
        <translation>%1 esiste già.<byte value="xd"/>
<byte value="xd"/>
Vuoi sostituirlo?</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n samples into %1.</source>
        <translation>
            <numerusform>Importato %n campione in %1.</numerusform>
            <numerusform>Importati %n campioni in %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>
- %1: nothing written: %2</source>
        <translation>
- %1: nulla è stato scritto: %2</translation>
    </message>
    <message>
        <source>&amp;Import Instrument…</source>
        <translation>&amp;Importa strumento…</translation>
    </message>
    <message>
        <source>Import Instrument</source>
        <translation>Importa strumento</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lettura di %1…</translation>
    </message>
    <message>
        <source>Import cancelled: nothing was written.</source>
        <translation>Importazione annullata: nulla è stato scritto.</translation>
    </message>
    <message>
        <source>Could not import %1:
%2</source>
        <translation>Impossibile importare %1:
%2</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Importazione di %1…</translation>
    </message>
    <message>
        <source>Nothing was imported from %1:
%2</source>
        <translation>Nulla è stato importato da %1:
%2</translation>
    </message>
    <message>
        <source>the import was cancelled</source>
        <translation>l&apos;importazione è stata annullata</translation>
    </message>
    <message>
        <source>The kit has no samples to map.</source>
        <translation>Il kit non ha campioni da mappare.</translation>
    </message>
    <message>
        <source>Reading the samples&apos; keys…</source>
        <translation>Lettura dei tasti dei campioni…</translation>
    </message>
    <message>
        <source>Map Keys cancelled: no key was changed.</source>
        <translation>Mappatura dei tasti annullata: nessun tasto è stato cambiato.</translation>
    </message>
    <message>
        <source>Map Keys</source>
        <translation>Mappa i tasti</translation>
    </message>
    <message>
        <source>KEY, START and END of every sample are set; each KEY came from:</source>
        <translation>KEY, START ed END di ogni campione sono impostati; ogni KEY deriva da:</translation>
    </message>
    <message>
        <source>Note names in the file names (&quot;Piano C4.wav&quot;) call middle C, note 60:</source>
        <translation>I nomi delle note nei nomi dei file (&quot;Piano C4.wav&quot;) chiamano il Do centrale, nota 60:</translation>
    </message>
    <message>
        <source>as the sounds say (C3 when they have no clear pitch)</source>
        <translation>come dicono i suoni (C3 quando non hanno un&apos;altezza chiara)</translation>
    </message>
    <message>
        <source>C3, as the instrument does</source>
        <translation>C3, come fa lo strumento</translation>
    </message>
    <message>
        <source>C4, as most recorders and sample libraries do</source>
        <translation>C4, come fa la maggior parte dei registratori e delle librerie di campioni</translation>
    </message>
    <message>
        <source>The kit is exported as it is saved on disk, and it has unsaved changes.</source>
        <translation>Il kit viene esportato così come è salvato sul disco, e ha modifiche non salvate.</translation>
    </message>
    <message>
        <source>Save it now ?</source>
        <translation>Salvarlo ora?</translation>
    </message>
    <message>
        <source>Convert samples to 16-bit 44.1 kHz PCM</source>
        <translation>Converti i campioni in PCM a 16 bit e 44,1 kHz</translation>
    </message>
    <message>
        <source>Export Kit to Folder</source>
        <translation>Esporta kit in una cartella</translation>
    </message>
    <message>
        <source>Export Kit</source>
        <translation>Esporta kit</translation>
    </message>
    <message>
        <source>The kit has no samples whose files could be renamed.</source>
        <translation>Il kit non ha campioni i cui file si possano rinominare.</translation>
    </message>
    <message>
        <source>Save the kit first: its WAV files are the ones beside its MSP file.</source>
        <translation>Salva prima il kit: i suoi file WAV sono quelli accanto al suo file MSP.</translation>
    </message>
    <message>
        <source>Left as they are:<byte value="xd"/>
</source>
        <translation>Lasciati come sono:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>No WAV file needs a new name.</source>
        <translation>Nessun file WAV ha bisogno di un nuovo nome.</translation>
    </message>
    <message>
        <source>Rename WAV Files</source>
        <translation>Rinomina i file WAV</translation>
    </message>
    <message>
        <source>Rename these WAV files to their samples&apos; names ?</source>
        <translation>Rinominare questi file WAV con i nomi dei loro campioni?</translation>
    </message>
    <message numerus="yes">
        <source>Renamed %n WAV file(s).</source>
        <translation>
            <numerusform>Rinominato %n file WAV.</numerusform>
            <numerusform>Rinominati %n file WAV.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed:<byte value="xd"/>
</source>
        <translation>Non riusciti:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Select the sample to rename first.</source>
        <translation>Seleziona prima il campione da rinominare.</translation>
    </message>
    <message>
        <source>Rename Sample</source>
        <translation>Rinomina campione</translation>
    </message>
    <message>
        <source>A new 8.3 name for the sample of slot %1 and its WAV file:</source>
        <translation>Un nuovo nome 8.3 per il campione dello slot %1 e il suo file WAV:</translation>
    </message>
    <message>
        <source>Could not rename the sample.</source>
        <translation>Impossibile rinominare il campione.</translation>
    </message>
    <message>
        <source>Rename Sample: </source>
        <translation>Rinomina campione: </translation>
    </message>
    <message>
        <source>Most samples have no clear pitch. Map them as a drum kit ?</source>
        <translation>La maggior parte dei campioni non ha un&apos;altezza chiara. Mapparli come un kit di batteria?</translation>
    </message>
    <message>
        <source>Yes: each sample gets a key of its own, the General MIDI drum key where its name says the drum (kick, snare, hi-hat, ...), the others free keys from C1 up.<byte value="xd"/>
No: the samples share out the keyboard as notes.</source>
        <translation>Sì: ogni campione riceve un tasto tutto suo, il tasto di batteria General MIDI dove il nome indica il tamburo (kick, snare, hi-hat, ...), gli altri tasti liberi da C1 in su.<byte value="xd"/>
No: i campioni si dividono la tastiera come note.</translation>
    </message>
    <message>
        <source>Every sample now plays on its KEY alone (START = END = KEY):</source>
        <translation>Ora ogni campione suona solo sul suo KEY (START = END = KEY):</translation>
    </message>
    <message>
        <source>The kit has no samples to balance.</source>
        <translation>Il kit non ha campioni da bilanciare.</translation>
    </message>
    <message>
        <source>No sample&apos;s loudness could be measured; every VOLUME stays as it is.</source>
        <translation>Non è stato possibile misurare il volume percepito di nessun campione; ogni VOLUME resta com&apos;è.</translation>
    </message>
    <message>
        <source>Balance Levels</source>
        <translation>Bilancia i livelli</translation>
    </message>
    <message>
        <source>Every sample now plays as loud as the quietest one at VOLUME 127 (loudness by EBU R 128; the peak for samples under 0.4 s):</source>
        <translation>Ora ogni campione suona forte quanto il più debole a VOLUME 127 (volume percepito secondo EBU R 128; il picco per i campioni sotto 0,4 s):</translation>
    </message>
    <message>
        <source>No sound output (no sound server or device): nothing can be heard</source>
        <translation>Nessuna uscita audio (nessun server o dispositivo audio): non si sente nulla</translation>
    </message>
    <message>
        <source>No WAV file: the sample&apos;s name holds a folder separator</source>
        <translation>Nessun file WAV: il nome del campione contiene un separatore di cartella</translation>
    </message>
    <message>
        <source>No WAV file found for &quot;%1&quot; in %2</source>
        <translation>Nessun file WAV trovato per &quot;%1&quot; in %2</translation>
    </message>
    <message>
        <source>&amp;Set for all samples</source>
        <translation>&amp;Imposta per tutti i campioni</translation>
    </message>
    <message>
        <source>%1 for all samples</source>
        <translation>%1 per tutti i campioni</translation>
    </message>
    <message>
        <source>Could not add %1.</source>
        <translation>Impossibile aggiungere %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n samples added. Kit &gt; Map Keys (Ctrl+M) sets their keys and ranges.</source>
        <translation>
            <numerusform>%n campione aggiunto. Kit &gt; Mappa i tasti (Ctrl+M) ne imposta tasti ed estensioni.</numerusform>
            <numerusform>%n campioni aggiunti. Kit &gt; Mappa i tasti (Ctrl+M) ne imposta tasti ed estensioni.</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>Nessuna modifica non salvata</translation>
    </message>
    <message>
        <source>1 sample</source>
        <translation>1 campione</translation>
    </message>
    <message numerus="yes">
        <source>%n samples</source>
        <translation>
            <numerusform>%n campione</numerusform>
            <numerusform>%n campioni</numerusform>
        </translation>
    </message>
    <message>
        <source>Open &amp;Folder…</source>
        <translation>Apri &amp;cartella…</translation>
    </message>
    <message>
        <source>Open Folder of Kits</source>
        <translation>Apri una cartella di kit</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Instruments (%1);;All files (*)</source>
        <translation>Strumenti (%1);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>%1 is the name of a sample of the kit already, taken from %2: a kit finds one file by one name, so both samples would play %3.<byte value="xd"/>
<byte value="xd"/>
Yes adds it all the same, No leaves it out, Cancel adds nothing.</source>
        <translation>%1 è già il nome di un campione del kit, preso da %2: un kit trova un solo file per nome, quindi entrambi i campioni suonerebbero %3.<byte value="xd"/>
<byte value="xd"/>
Sì lo aggiunge comunque, No lo esclude, Annulla non aggiunge nulla.</translation>
    </message>
</context>
<context>
    <name>NotePicker</name>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Pick a note: Left and Right move, Enter picks, Esc closes without a pick.</source>
        <translation>Scegli una nota: Sinistra e Destra spostano, Invio sceglie, Esc chiude senza scegliere.</translation>
    </message>
</context>
<context>
    <name>RunInBackground</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Byte 0-3: l&apos;identificatore del file, RIFF.</translation>
    </message>
    <message>
        <source>File size - 8</source>
        <translation>Dimensione file - 8</translation>
    </message>
    <message>
        <source>Bytes 4-7: the file&apos;s size less 8.</source>
        <translation>Byte 4-7: la dimensione del file meno 8.</translation>
    </message>
    <message>
        <source>WAVE</source>
        <translation>WAVE</translation>
    </message>
    <message>
        <source>Bytes 8-11: the form, WAVE.</source>
        <translation>Byte 8-11: il formato, WAVE.</translation>
    </message>
    <message>
        <source>fmt</source>
        <translation>fmt</translation>
    </message>
    <message>
        <source>Bytes 12-15: the format chunk&apos;s tag.</source>
        <translation>Byte 12-15: l&apos;identificatore del blocco di formato.</translation>
    </message>
    <message>
        <source>Format size</source>
        <translation>Dimensione formato</translation>
    </message>
    <message>
        <source>Bytes 16-19: the format chunk&apos;s size, 16 for PCM.</source>
        <translation>Byte 16-19: la dimensione del blocco di formato, 16 per il PCM.</translation>
    </message>
    <message>
        <source>Format tag</source>
        <translation>Codice formato</translation>
    </message>
    <message>
        <source>Bytes 20-21: 1 for uncompressed PCM.</source>
        <translation>Byte 20-21: 1 per PCM non compresso.</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Bytes 22-23: 1 mono, 2 stereo.</source>
        <translation>Byte 22-23: 1 mono, 2 stereo.</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>Bytes 24-27: samples a second.</source>
        <translation>Byte 24-27: campioni al secondo.</translation>
    </message>
    <message>
        <source>Byte rate</source>
        <translation>Byte al secondo</translation>
    </message>
    <message>
        <source>Bytes 28-31: rate x channels x bits / 8.</source>
        <translation>Byte 28-31: frequenza x canali x bit / 8.</translation>
    </message>
    <message>
        <source>Block size</source>
        <translation>Dimensione blocco</translation>
    </message>
    <message>
        <source>Bytes 32-33: channels x bits / 8.</source>
        <translation>Byte 32-33: canali x bit / 8.</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>Bytes 34-35: bits a sample.</source>
        <translation>Byte 34-35: bit per campione.</translation>
    </message>
    <message>
        <source>data</source>
        <translation>data</translation>
    </message>
    <message>
        <source>Bytes 36-39: the data chunk&apos;s tag.</source>
        <translation>Byte 36-39: l&apos;identificatore del blocco dati.</translation>
    </message>
    <message>
        <source>Data size</source>
        <translation>Dimensione dati</translation>
    </message>
    <message>
        <source>Bytes 40-43: the sound data&apos;s size in bytes.</source>
        <translation>Byte 40-43: la dimensione dei dati audio in byte.</translation>
    </message>
    <message>
        <source>WAV header: %1 Shown as read, never written back.</source>
        <translation>Intestazione WAV: %1 Mostrato come letto, mai riscritto.</translation>
    </message>
    <message>
        <source>Plays the selected sample&apos;s WAV file.</source>
        <translation>Suona il file WAV del campione selezionato.</translation>
    </message>
</context>
<context>
    <name>SliderPicker</name>
    <message>
        <source>Pick a value from %1 to %2: Up and Down step by one, Page Up and Page Down by ten, Enter keeps it, Esc leaves it as it was.</source>
        <translation>Scegli un valore da %1 a %2: Su e Giù cambiano di uno, Pagina su e Pagina giù di dieci, Invio lo conferma, Esc lo lascia com&apos;era.</translation>
    </message>
</context>
<context>
    <name>StickWindow</name>
    <message>
        <source>Remove the kit %1 from %2?</source>
        <translation>Togliere il kit %1 da %2?</translation>
    </message>
    <message>
        <source>

These WAV files, which no other kit plays, are deleted with it:
  </source>
        <translation>

Questi file WAV, che nessun altro kit suona, vengono eliminati con esso:
  </translation>
    </message>
    <message>
        <source>

These stay, as other kits play them:
  </source>
        <translation>

Questi restano, perché altri kit li suonano:
  </translation>
    </message>
    <message>
        <source>

Its WAV files stay, as kits that could not be read might play them:
  </source>
        <translation>

I suoi file WAV restano, perché kit che non si sono potuti leggere potrebbero suonarli:
  </translation>
    </message>
    <message>
        <source>Kits</source>
        <translation>Kit</translation>
    </message>
    <message>
        <source>Kit</source>
        <translation>Kit</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Campioni</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avvisi</translation>
    </message>
    <message>
        <source>Shared WAV files</source>
        <translation>File WAV condivisi</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>Controlla &amp;tutti</translation>
    </message>
    <message>
        <source>&amp;Remove Kit…</source>
        <translation>&amp;Togli kit…</translation>
    </message>
    <message>
        <source>Delete &amp;Unused WAVs…</source>
        <translation>Elimina i WAV &amp;inutilizzati…</translation>
    </message>
    <message>
        <source>E&amp;xport Selected Kits…</source>
        <translation>E&amp;sporta i kit selezionati…</translation>
    </message>
    <message>
        <source>Kits in %1</source>
        <translation>Kit in %1</translation>
    </message>
    <message>
        <source>Checking the kits in %1…</source>
        <translation>Controllo dei kit in %1…</translation>
    </message>
    <message>
        <source>Cancelled: Check All reads the folder again.</source>
        <translation>Annullato: Controlla tutti rilegge la cartella.</translation>
    </message>
    <message numerus="yes">
        <source>%n kit(s), %1; %2 with errors. Double-click a kit to open it.</source>
        <translation>
            <numerusform>%n kit, %1; %2 con errori. Fai doppio clic su un kit per aprirlo.</numerusform>
            <numerusform>%n kit, %1; %2 con errori. Fai doppio clic su un kit per aprirlo.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is the kit open in the window. Open another kit, or start a new one (File &gt; New), before removing it.</source>
        <translation>%1 è il kit aperto nella finestra. Apri un altro kit, o iniziane uno nuovo (File &gt; Nuovo), prima di toglierlo.</translation>
    </message>
    <message>
        <source>Remove Kit</source>
        <translation>Togli kit</translation>
    </message>
    <message>
        <source>Delete Unused WAVs</source>
        <translation>Elimina i WAV inutilizzati</translation>
    </message>
    <message>
        <source>Nothing is deleted: these kits in %1 could not be read, and might play any WAV file:
  %2</source>
        <translation>Non si elimina nulla: questi kit in %1 non si sono potuti leggere, e potrebbero suonare qualsiasi file WAV:
  %2</translation>
    </message>
    <message>
        <source>Every WAV file in %1 is played by a kit there.</source>
        <translation>Ogni file WAV in %1 è suonato da un kit lì presente.</translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n WAV files from %1? No kit there plays them.
  %2</source>
        <translation>
            <numerusform>Eliminare questo file WAV da %1? Nessun kit lì lo suona.
  %2</numerusform>
            <numerusform>Eliminare questi %n file WAV da %1? Nessun kit lì li suona.
  %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Convert samples to 16-bit 44.1 kHz PCM</source>
        <translation>Converti i campioni in PCM a 16 bit e 44,1 kHz</translation>
    </message>
    <message>
        <source>Export Selected Kits</source>
        <translation>Esporta i kit selezionati</translation>
    </message>
    <message>
        <source>: not exported.</source>
        <translation>: non esportato.</translation>
    </message>
    <message>
        <source>Could not delete:
</source>
        <translation>Impossibile eliminare:
</translation>
    </message>
</context>
</TS>
