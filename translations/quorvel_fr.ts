<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>DrumMapping</name>
    <message>
        <source>a free key</source>
        <translation>une touche libre</translation>
    </message>
    <message>
        <source>%1 from the name %2</source>
        <translation>%1 d’après le nom %2</translation>
    </message>
    <message>
        <source>%1 %2: KEY %3 (%4) %5</source>
        <translation>%1 %2 : KEY %3 (%4) %5</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>its format (%1-bit, %2 channels) cannot be imported</source>
        <translation>son format (%1 bits, %2 canaux) ne peut pas être importé</translation>
    </message>
    <message>
        <source>it is too long (%1 frames)</source>
        <translation>il est trop long (%1 trames)</translation>
    </message>
    <message>
        <source>region %1</source>
        <translation>région %1</translation>
    </message>
    <message>
        <source>it names no sample</source>
        <translation>elle ne désigne aucun échantillon</translation>
    </message>
    <message>
        <source>it is no readable GigaStudio file: %1</source>
        <translation>ce n’est pas un fichier GigaStudio lisible : %1</translation>
    </message>
    <message>
        <source>it is no readable DLS file: %1</source>
        <translation>ce n’est pas un fichier DLS lisible : %1</translation>
    </message>
    <message>
        <source>it holds no instrument</source>
        <translation>il ne contient aucun instrument</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is a FIFO (a named pipe), not a file</source>
        <translation>c’est une FIFO (un tube nommé), pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c’est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c’est un socket, pas un fichier</translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones of other velocity layers (the layer holding velocity %1, else the loudest, is kept)</source>
        <translation>
            <numerusform>omise : %n zone d’autres couches de vélocité (la couche qui contient la vélocité %1, sinon la plus forte, est gardée)</numerusform>
            <numerusform>omises : %n zones d’autres couches de vélocité (la couche qui contient la vélocité %1, sinon la plus forte, est gardée)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones of later round robins (the first is kept)</source>
        <translation>
            <numerusform>omise : %n zone de round robins suivants (le premier est gardé)</numerusform>
            <numerusform>omises : %n zones de round robins suivants (le premier est gardé)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones played on key release</source>
        <translation>
            <numerusform>omise : %n zone jouée au relâchement de la touche</numerusform>
            <numerusform>omises : %n zones jouées au relâchement de la touche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones that cannot be imported as the file gives them (each reason in the full report)</source>
        <translation>
            <numerusform>omise : %n zone impossible à importer telle que le fichier la donne (chaque raison dans le rapport complet)</numerusform>
            <numerusform>omises : %n zones impossibles à importer telles que le fichier les donne (chaque raison dans le rapport complet)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones whose every key a zone nearer in pitch plays</source>
        <translation>
            <numerusform>omise : %n zone dont chaque touche est jouée par une zone plus proche en hauteur</numerusform>
            <numerusform>omises : %n zones dont chaque touche est jouée par une zone plus proche en hauteur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones sounding with another over the same keys from the same root (one zone plays each key)</source>
        <translation>
            <numerusform>omise : %n zone qui sonne avec une autre sur les mêmes touches depuis la même note de base (une seule zone joue chaque touche)</numerusform>
            <numerusform>omises : %n zones qui sonnent avec une autre sur les mêmes touches depuis la même note de base (une seule zone joue chaque touche)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones beyond the kit&apos;s slots (their neighbours play their keys)</source>
        <translation>
            <numerusform>omise : %n zone au-delà des emplacements du kit (ses voisines jouent ses touches)</numerusform>
            <numerusform>omises : %n zones au-delà des emplacements du kit (leurs voisines jouent leurs touches)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones whose sample cannot be read</source>
        <translation>
            <numerusform>omise : %n zone dont l’échantillon ne peut pas être lu</numerusform>
            <numerusform>omises : %n zones dont l’échantillon ne peut pas être lu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>changed: %n zones play unlooped (the loop lies outside the part of the sample played)</source>
        <translation>
            <numerusform>modifiée : %n zone joue sans boucle (la boucle est hors de la partie de l’échantillon jouée)</numerusform>
            <numerusform>modifiées : %n zones jouent sans boucle (la boucle est hors de la partie de l’échantillon jouée)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>changed: %n zones with FINE 0 (the tuning takes KEY outside the keyboard)</source>
        <translation>
            <numerusform>modifiée : %n zone avec FINE 0 (l’accord porterait KEY hors du clavier)</numerusform>
            <numerusform>modifiées : %n zones avec FINE 0 (l’accord porterait KEY hors du clavier)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>changed: %n slots play unlooped (the loops of the zones mixed into it do not line up)</source>
        <translation>
            <numerusform>modifié : %n emplacement joue sans boucle (les boucles des zones qui y sont mixées ne concordent pas)</numerusform>
            <numerusform>modifiés : %n emplacements jouent sans boucle (les boucles des zones qui y sont mixées ne concordent pas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>keys transposed by at most %n semitones, at %1</source>
        <translation>
            <numerusform>touches transposées d’au plus %n demi-ton, sur %1</numerusform>
            <numerusform>touches transposées d’au plus %n demi-tons, sur %1</numerusform>
        </translation>
    </message>
    <message>
        <source>stereo: %1 of the %2 slots</source>
        <translation>stéréo : %1 des %2 emplacements</translation>
    </message>
    <message numerus="yes">
        <source>and %n more findings: the full report lists them (%1 lines)</source>
        <translation>
            <numerusform>et %n autre constat : le rapport complet le détaille (%1 lignes)</numerusform>
            <numerusform>et %n autres constats : le rapport complet les détaille (%1 lignes)</numerusform>
        </translation>
    </message>
    <message>
        <source>its sample rate of %1 Hz lies outside 1 Hz to 384 kHz</source>
        <translation>sa fréquence d’échantillonnage de %1 Hz est hors de la plage de 1 Hz à 384 kHz</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: its loop lies outside its part of the sample and is left out</source>
        <translation>%1 : sa boucle est hors de sa partie de l’échantillon et est omise</translation>
    </message>
    <message>
        <source>its sample cannot be read: %1</source>
        <translation>son échantillon ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>its sample holds no frames</source>
        <translation>son échantillon ne contient aucune trame</translation>
    </message>
    <message>
        <source>its part of the sample is empty</source>
        <translation>sa partie de l’échantillon est vide</translation>
    </message>
    <message>
        <source>it sounds more than ten octaves from its slot&apos;s pitch</source>
        <translation>il sonne à plus de dix octaves de la hauteur de son emplacement</translation>
    </message>
    <message>
        <source>taken to its slot&apos;s pitch it would play longer than a slot may hold</source>
        <translation>ramené à la hauteur de son emplacement, il jouerait plus longtemps qu’un emplacement ne peut contenir</translation>
    </message>
    <message>
        <source> it has no zones</source>
        <translation> il n’a aucune zone</translation>
    </message>
    <message numerus="yes">
        <source>and %n zones more</source>
        <translation>
            <numerusform>et %n autre zone</numerusform>
            <numerusform>et %n autres zones</numerusform>
        </translation>
    </message>
    <message>
        <source>keys %1-%2 of %3</source>
        <translation>touches %1-%2 de %3</translation>
    </message>
    <message>
        <source>%1: its tuning of %2 cents takes KEY outside the keyboard; FINE is left at 0</source>
        <translation>%1 : son accord de %2 cents porte KEY hors du clavier ; FINE reste à 0</translation>
    </message>
    <message>
        <source>%1: left out: %2</source>
        <translation>%1 : omise : %2</translation>
    </message>
    <message>
        <source>%1: sounds with %2 over keys %3-%4; mixed into its slot at its own pitch, level and pan</source>
        <translation>%1 : sonne avec %2 sur les touches %3-%4 ; mixée dans son emplacement à sa propre hauteur, son niveau et son panoramique</translation>
    </message>
    <message>
        <source>%1 and its layers (keys %2-%3)</source>
        <translation>%1 et ses couches (touches %2-%3)</translation>
    </message>
    <message>
        <source>%1: play unlooped: %2</source>
        <translation>%1 : jouent sans boucle : %2</translation>
    </message>
    <message>
        <source>%1: together they exceed full scale; the mix is scaled down %2</source>
        <translation>%1 : ensemble elles dépassent la pleine échelle ; le mixage est abaissé de %2</translation>
    </message>
    <message>
        <source>%1, VOLUME raised %2</source>
        <translation>%1, VOLUME relevé de %2</translation>
    </message>
    <message>
        <source>%1; the slot plays %2 below the preset</source>
        <translation>%1 ; l’emplacement joue %2 sous le preset</translation>
    </message>
    <message>
        <source>there is no preset %1</source>
        <translation>il n’y a pas de preset %1</translation>
    </message>
    <message>
        <source>the import was cancelled</source>
        <translation>l’importation a été annulée</translation>
    </message>
    <message>
        <source>the WAV file %1 cannot be written: %2</source>
        <translation>le fichier WAV %1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>no zone of preset &quot;%1&quot; could be imported:%2</source>
        <translation>aucune zone du preset «&#xa0;%1&#xa0;» n’a pu être importée :%2</translation>
    </message>
    <message>
        <source>the MSP file %1 cannot be written: %2</source>
        <translation>le fichier MSP %1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>their loops run over %1 and %2 frames</source>
        <translation>leurs boucles durent %1 et %2 trames</translation>
    </message>
    <message>
        <source>a layer that does not loop sounds on into the loop of another</source>
        <translation>une couche sans boucle continue de sonner dans la boucle d’une autre</translation>
    </message>
    <message>
        <source>their loop would end beyond the longest sound a slot may hold</source>
        <translation>leur boucle finirait au-delà du son le plus long qu’un emplacement peut contenir</translation>
    </message>
    <message>
        <source>%1, %2, %3 shared by several kits (%4 saved)</source>
        <translation>%1, %2, %3 partagés par plusieurs kits (%4 économisées)</translation>
    </message>
    <message numerus="yes">
        <source>%n kits written</source>
        <translation>
            <numerusform>%n kit écrit</numerusform>
            <numerusform>%n kits écrits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n WAV files written</source>
        <translation>
            <numerusform>%n fichier WAV écrit</numerusform>
            <numerusform>%n fichiers WAV écrits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n copies</source>
        <translation>
            <numerusform>%n copie</numerusform>
            <numerusform>%n copies</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; cancelled before the last presets</source>
        <translation>%1 ; annulé avant les derniers presets</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>il ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>its kind is not known: SoundFont (.sf2, .sf3), SFZ (.sfz), DLS (.dls) and GigaStudio (.gig) files can be imported</source>
        <translation>son type est inconnu : on peut importer les fichiers SoundFont (.sf2, .sf3), SFZ (.sfz), DLS (.dls) et GigaStudio (.gig)</translation>
    </message>
    <message>
        <source>its points %1 to %2 lie outside the file&apos;s sample data</source>
        <translation>ses points %1 à %2 sont hors des données d’échantillons du fichier</translation>
    </message>
    <message>
        <source>its sample data is cut short</source>
        <translation>ses données d’échantillon sont tronquées</translation>
    </message>
    <message>
        <source>its bytes %1 to %2 lie outside the file&apos;s sample data</source>
        <translation>ses octets %1 à %2 sont hors des données d’échantillons du fichier</translation>
    </message>
    <message>
        <source>zone %1 (instrument &quot;%2&quot;)</source>
        <translation>zone %1 (instrument «&#xa0;%2&#xa0;»)</translation>
    </message>
    <message>
        <source>it is no readable SoundFont: %1</source>
        <translation>ce n’est pas un SoundFont lisible : %1</translation>
    </message>
    <message>
        <source>it holds no preset</source>
        <translation>il ne contient aucun preset</translation>
    </message>
    <message>
        <source>it is longer than the %1 bytes left for the instrument&apos;s text</source>
        <translation>il dépasse les %1 octets restants pour le texte de l’instrument</translation>
    </message>
    <message>
        <source>region at %1 line %2</source>
        <translation>région dans %1 à la ligne %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no number</source>
        <translation>%1 «&#xa0;%2&#xa0;» n’est pas un nombre</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no number from -100 to 100</source>
        <translation>%1 «&#xa0;%2&#xa0;» n’est pas un nombre de -100 à 100</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no whole number from %3 to %4</source>
        <translation>%1 «&#xa0;%2&#xa0;» n’est pas un nombre entier de %3 à %4</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no key</source>
        <translation>%1 «&#xa0;%2&#xa0;» n’est pas une touche</translation>
    </message>
    <message>
        <source>its sample &quot;%1&quot; is a built-in waveform, not a file</source>
        <translation>son échantillon «&#xa0;%1&#xa0;» est une forme d’onde intégrée, pas un fichier</translation>
    </message>
    <message>
        <source>its sample file &quot;%1&quot; is missing</source>
        <translation>son fichier d’échantillon «&#xa0;%1&#xa0;» est manquant</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no frame number</source>
        <translation>%1 «&#xa0;%2&#xa0;» n’est pas un numéro de trame</translation>
    </message>
    <message>
        <source>it is switched off (end=-1)</source>
        <translation>elle est désactivée (end=-1)</translation>
    </message>
    <message>
        <source>its end is not after its offset</source>
        <translation>sa fin n’est pas après son offset</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is unknown</source>
        <translation>%1 «&#xa0;%2&#xa0;» est inconnu</translation>
    </message>
    <message>
        <source>opcodes not imported: %1</source>
        <translation>opcodes non importés : %1</translation>
    </message>
    <message>
        <source>headers not imported: %1</source>
        <translation>en-têtes non importés : %1</translation>
    </message>
    <message>
        <source>files included again, read the first time only: %1</source>
        <translation>fichiers inclus à nouveau, lus la première fois seulement : %1</translation>
    </message>
    <message>
        <source>%1 is included more than %2 levels deep</source>
        <translation>%1 est inclus à plus de %2 niveaux de profondeur</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>%1 includes itself</source>
        <translation>%1 s’inclut lui-même</translation>
    </message>
    <message>
        <source>it has %1 channels; only mono and stereo can be imported</source>
        <translation>il a %1 canaux ; seuls le mono et la stéréo peuvent être importés</translation>
    </message>
    <message>
        <source>it is too long or has no sample rate</source>
        <translation>il est trop long ou n’a pas de fréquence d’échantillonnage</translation>
    </message>
    <message>
        <source>its left half plays at %1 Hz, its right half at %2 Hz</source>
        <translation>sa moitié gauche joue à %1 Hz, sa moitié droite à %2 Hz</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1: left and right halves of one sound, joined into a stereo sample</source>
        <translation>%1 : moitiés gauche et droite d’un même son, réunies en un échantillon stéréo</translation>
    </message>
    <message>
        <source>its Ogg Vorbis stream cannot be read: %1</source>
        <translation>son flux Ogg Vorbis ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>its Ogg Vorbis stream has %1 channels, not one</source>
        <translation>son flux Ogg Vorbis a %1 canaux, pas un seul</translation>
    </message>
    <message>
        <source>its Ogg Vorbis stream decodes to more than %1 points</source>
        <translation>son flux Ogg Vorbis se décode en plus de %1 points</translation>
    </message>
    <message>
        <source>its Ogg Vorbis stream holds no sound</source>
        <translation>son flux Ogg Vorbis ne contient aucun son</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>it plays on key release</source>
        <translation>elle joue au relâchement de la touche</translation>
    </message>
    <message>
        <source>round robin %1 of %2; the first is kept</source>
        <translation>round robin %1 sur %2 ; le premier est gardé</translation>
    </message>
    <message>
        <source>its key or velocity range is empty</source>
        <translation>sa plage de touches ou de vélocité est vide</translation>
    </message>
    <message>
        <source>velocities %1-%2: only the layer holding velocity %3 is kept</source>
        <translation>vélocités %1-%2 : seule la couche qui contient la vélocité %3 est gardée</translation>
    </message>
    <message>
        <source>velocities %1-%2: only the loudest layer is kept</source>
        <translation>vélocités %1-%2 : seule la couche la plus forte est gardée</translation>
    </message>
    <message>
        <source>every key of it is played by a zone nearer in pitch</source>
        <translation>chacune de ses touches est jouée par une zone plus proche en hauteur</translation>
    </message>
    <message>
        <source>it sounds with another zone over the same keys from the same root; one zone plays each key</source>
        <translation>elle sonne avec une autre zone sur les mêmes touches depuis la même note de base ; une seule zone joue chaque touche</translation>
    </message>
    <message>
        <source>keys %1-%2: more than %3 zones; its neighbours play its keys</source>
        <translation>touches %1-%2 : plus de %3 zones ; ses voisines jouent ses touches</translation>
    </message>
    <message>
        <source>its colh chunk is missing</source>
        <translation>son bloc colh est manquant</translation>
    </message>
    <message>
        <source>its pool table (ptbl chunk) is missing</source>
        <translation>sa table de pool (bloc ptbl) est manquante</translation>
    </message>
    <message>
        <source>its lists nest too deep</source>
        <translation>ses listes sont imbriquées trop profondément</translation>
    </message>
    <message>
        <source>its %1 runs past the end of the file</source>
        <translation>son %1 dépasse la fin du fichier</translation>
    </message>
    <message>
        <source>its %1 runs past the end of its %2 list</source>
        <translation>son %1 dépasse la fin de sa liste %2</translation>
    </message>
    <message>
        <source>a LIST chunk is too short for its type</source>
        <translation>un bloc LIST est trop court pour son type</translation>
    </message>
    <message>
        <source>a region holds more than 256 dimension regions</source>
        <translation>une région contient plus de 256 régions de dimension</translation>
    </message>
    <message>
        <source>a sample (wave list) has no data chunk</source>
        <translation>un échantillon (liste wave) n’a pas de bloc data</translation>
    </message>
    <message>
        <source>an instrument header (insh chunk) is too short</source>
        <translation>un en-tête d’instrument (bloc insh) est trop court</translation>
    </message>
    <message>
        <source>a wave link (wlnk chunk) is too short</source>
        <translation>un lien wave (bloc wlnk) est trop court</translation>
    </message>
    <message>
        <source>its pool table (ptbl chunk)</source>
        <translation>sa table de pool (bloc ptbl)</translation>
    </message>
    <message numerus="yes">
        <source>%1 counts %n samples but holds fewer</source>
        <translation>
            <numerusform>%1 compte %n échantillon mais en contient moins</numerusform>
            <numerusform>%1 compte %n échantillons mais en contient moins</numerusform>
        </translation>
    </message>
    <message>
        <source>a sampler chunk (wsmp)</source>
        <translation>un bloc d’échantillonneur (wsmp)</translation>
    </message>
    <message numerus="yes">
        <source>%1 counts %n loops but holds fewer</source>
        <translation>
            <numerusform>%1 compte %n boucle mais en contient moins</numerusform>
            <numerusform>%1 compte %n boucles mais en contient moins</numerusform>
        </translation>
    </message>
    <message>
        <source>an articulation chunk (%1)</source>
        <translation>un bloc d’articulation (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%1 counts %n connections but holds fewer</source>
        <translation>
            <numerusform>%1 compte %n connexion mais en contient moins</numerusform>
            <numerusform>%1 compte %n connexions mais en contient moins</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is too short</source>
        <translation>%1 est trop court</translation>
    </message>
    <message>
        <source>a region header (rgnh chunk) is too short</source>
        <translation>un en-tête de région (bloc rgnh) est trop court</translation>
    </message>
    <message>
        <source>a region&apos;s keys %1 to %2 lie outside 0 to 127</source>
        <translation>les touches %1 à %2 d’une région sont hors de 0 à 127</translation>
    </message>
    <message>
        <source>a sample&apos;s format (fmt chunk) is too short</source>
        <translation>le format d’un échantillon (bloc fmt) est trop court</translation>
    </message>
    <message>
        <source>a sample&apos;s format gives no bytes to a frame</source>
        <translation>le format d’un échantillon ne donne aucun octet à une trame</translation>
    </message>
    <message>
        <source>a region&apos;s link chunk (3lnk) is too short</source>
        <translation>le bloc de lien (3lnk) d’une région est trop court</translation>
    </message>
    <message>
        <source>a region&apos;s link chunk (3lnk) counts %1 dimension regions but holds %2</source>
        <translation>le bloc de lien (3lnk) d’une région compte %1 régions de dimension mais en contient %2</translation>
    </message>
    <message>
        <source>a region&apos;s dimension has more zones than its bits hold</source>
        <translation>une dimension d’une région a plus de zones que ses bits n’en contiennent</translation>
    </message>
    <message>
        <source>a region&apos;s dimensions address dimension regions it lacks</source>
        <translation>les dimensions d’une région désignent des régions de dimension qui lui manquent</translation>
    </message>
    <message>
        <source>a region links to sample %1 of a pool table of %2</source>
        <translation>une région renvoie à l’échantillon %1 d’une table de pool de %2</translation>
    </message>
    <message>
        <source>%1 list</source>
        <translation>liste %1</translation>
    </message>
    <message>
        <source>%1 chunk</source>
        <translation>bloc %1</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>il ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>it is no DLS file (no RIFF DLS header)</source>
        <translation>ce n’est pas un fichier DLS (pas d’en-tête RIFF DLS)</translation>
    </message>
    <message>
        <source>it is cut short: its header gives %1 bytes, the file holds %2</source>
        <translation>il est tronqué : son en-tête indique %1 octets, le fichier en contient %2</translation>
    </message>
    <message>
        <source>its %1 table points outside the next table</source>
        <translation>sa table de %1 pointe hors de la table suivante</translation>
    </message>
    <message>
        <source>it is no SoundFont (no RIFF sfbk header)</source>
        <translation>ce n’est pas un SoundFont (pas d’en-tête RIFF sfbk)</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>il est tronqué</translation>
    </message>
    <message>
        <source>its %1 chunk runs past the end of the file</source>
        <translation>son bloc %1 dépasse la fin du fichier</translation>
    </message>
    <message>
        <source>a chunk of its %1 list runs past the list&apos;s end</source>
        <translation>un bloc de sa liste %1 dépasse la fin de la liste</translation>
    </message>
    <message>
        <source>its preset data is cut short</source>
        <translation>ses données de presets sont tronquées</translation>
    </message>
    <message>
        <source>its INFO list with the version is missing</source>
        <translation>sa liste INFO avec la version est manquante</translation>
    </message>
    <message>
        <source>it holds no sample data</source>
        <translation>il ne contient aucune donnée d’échantillon</translation>
    </message>
    <message>
        <source>its %1 chunk is missing or not whole records</source>
        <translation>son bloc %1 est manquant ou n’est pas fait d’enregistrements entiers</translation>
    </message>
    <message>
        <source>it holds no preset or no instrument</source>
        <translation>il ne contient aucun preset ou aucun instrument</translation>
    </message>
    <message>
        <source>preset</source>
        <translation>presets</translation>
    </message>
    <message>
        <source>preset zone</source>
        <translation>zones de preset</translation>
    </message>
    <message>
        <source>instrument</source>
        <translation>instruments</translation>
    </message>
    <message>
        <source>instrument zone</source>
        <translation>zones d’instrument</translation>
    </message>
    <message>
        <source>a zone names a missing instrument</source>
        <translation>une zone désigne un instrument manquant</translation>
    </message>
    <message>
        <source>a zone names a missing sample</source>
        <translation>une zone désigne un échantillon manquant</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Could not make the folder %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>Import Instrument</source>
        <translation>Importer un instrument</translation>
    </message>
    <message>
        <source>&amp;Preset of %1:</source>
        <translation>&amp;Preset de %1 :</translation>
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
        <translation>Banque/Programme</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Keep the layer played at &amp;velocity:</source>
        <translation>Garder la couche jouée à la &amp;vélocité :</translation>
    </message>
    <message>
        <source>Write the kit to the &amp;folder:</source>
        <translation>Écrire le kit dans le &amp;dossier :</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Choisir…</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Folder for the Kit</source>
        <translation>Dossier pour le kit</translation>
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
PITCH FIXED : sa propre hauteur sur toutes les touches</translation>
    </message>
    <message>
        <source>  START %1 above END %2</source>
        <translation>  START %1 au-dessus de END %2</translation>
    </message>
</context>
<context>
    <name>KeyMapWindow</name>
    <message>
        <source>Key Map</source>
        <translation>Carte des touches</translation>
    </message>
    <message>
        <source>Drag a bar&apos;s ends to set START and END, its mark to set KEY.   Red: keys more than one sample plays.   Yellow: keys no sample plays.</source>
        <translation>Faites glisser les extrémités d&apos;une barre pour régler START et END, sa marque pour régler KEY.   Rouge : touches jouées par plus d&apos;un échantillon.   Jaune : touches qu&apos;aucun échantillon ne joue.</translation>
    </message>
    <message>
        <source>Plays each sample at its KEY, FINE, PITCH and VOLUME, the kit&apos;s OCTAVE and FINE TUNE, its loop while held; envelope, filter, effects and velocity curve are the instrument&apos;s own and not imitated.   Keys Z-M, Q-U: C%1 up; Page Up/Down: octave.</source>
        <translation>Joue chaque échantillon avec sa KEY, FINE, PITCH et VOLUME, l&apos;OCTAVE et le FINE TUNE du kit, sa boucle tant qu&apos;il est tenu ; enveloppe, filtre, effets et courbe de vélocité sont ceux de l&apos;instrument et ne sont pas imités.   Touches Z-M, Q-U : à partir de C%1 ; Page préc./suiv. : octave.</translation>
    </message>
</context>
<context>
    <name>KeyMapping</name>
    <message>
        <source>its WAV file is missing</source>
        <translation>son fichier WAV est manquant</translation>
    </message>
    <message>
        <source>its WAV file cannot be read as audio</source>
        <translation>son fichier WAV ne peut pas être lu comme de l’audio</translation>
    </message>
    <message>
        <source>no note in its smpl chunk or name, and no clear pitch</source>
        <translation>aucune note dans son bloc smpl ni dans son nom, et aucune hauteur nette</translation>
    </message>
    <message>
        <source>from the smpl chunk of %1</source>
        <translation>du bloc smpl de %1</translation>
    </message>
    <message>
        <source>from the smpl chunk of %1, though it sounds near %2</source>
        <translation>du bloc smpl de %1, bien qu’il sonne près de %2</translation>
    </message>
    <message>
        <source>from the name %1, in the octave it sounds</source>
        <translation>du nom %1, dans l’octave où il sonne</translation>
    </message>
    <message>
        <source>from the name %1</source>
        <translation>du nom %1</translation>
    </message>
    <message>
        <source>from the pitch of %1</source>
        <translation>de la hauteur de %1</translation>
    </message>
    <message>
        <source>kept: %1</source>
        <translation>conservée : %1</translation>
    </message>
    <message>
        <source>names read with %1 as middle C, as their sounds say</source>
        <translation>noms lus avec %1 comme do central, comme le disent leurs sons</translation>
    </message>
    <message>
        <source>%1 %2: KEY %3 %4</source>
        <translation>%1 %2 : KEY %3 %4</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
</context>
<context>
    <name>KitCheck</name>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>the sample count is %1, above the 64 slots a kit has</source>
        <translation>le nombre d&apos;échantillons est %1, au-delà des 64 emplacements d&apos;un kit</translation>
    </message>
    <message>
        <source>the sample has no name</source>
        <translation>l&apos;échantillon n&apos;a pas de nom</translation>
    </message>
    <message>
        <source>the name %1 is no 8.3 file name: FAT allows only letters, digits and ! # $ % &amp; &apos; ( ) - @ ^ _ ` { } ~</source>
        <translation>le nom %1 n&apos;est pas un nom de fichier 8.3 : FAT n&apos;admet que les lettres, les chiffres et ! # $ % &amp; &apos; ( ) - @ ^ _ ` { } ~</translation>
    </message>
    <message>
        <source>the WAV file %1 is missing from the kit&apos;s folder</source>
        <translation>le fichier WAV %1 manque dans le dossier du kit</translation>
    </message>
    <message>
        <source>%1 was found only as the made-up 8.3 name of %2: copied elsewhere it may be missing or be another file (Kit &gt; Rename WAV Files to Sample Names)</source>
        <translation>%1 n&apos;a été trouvé que comme nom 8.3 fabriqué de %2 : copié ailleurs, il peut manquer ou être un autre fichier (Kit &gt; Renommer les fichiers WAV comme les échantillons)</translation>
    </message>
    <message>
        <source>%1 was found as %2 only by ignoring letter case: where case counts it may be missing</source>
        <translation>%1 n&apos;a été trouvé comme %2 qu&apos;en ignorant la casse : là où elle compte, il peut manquer</translation>
    </message>
    <message>
        <source>names the same file as slot %1 (%2)</source>
        <translation>nomme le même fichier que l&apos;emplacement %1 (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be read as audio: %2</source>
        <translation>%1 ne peut pas être lu comme de l&apos;audio : %2</translation>
    </message>
    <message>
        <source>%1 is no WAV file: it is %2, %3</source>
        <translation>%1 n&apos;est pas un fichier WAV : c&apos;est %2, %3</translation>
    </message>
    <message>
        <source>%1 plays nothing: it holds %2</source>
        <translation>%1 ne joue rien : il contient %2</translation>
    </message>
    <message>
        <source>%1: its smpl loop from frame %2 to %3 is empty; the note plays without it</source>
        <translation>%1 : sa boucle smpl de la trame %2 à %3 est vide ; la note joue sans elle</translation>
    </message>
    <message>
        <source>%1: its smpl loop from frame %2 to %3 runs past its last frame (%4); the note plays without it</source>
        <translation>%1 : sa boucle smpl de la trame %2 à %3 dépasse sa dernière trame (%4) ; la note joue sans elle</translation>
    </message>
    <message>
        <source>alternating</source>
        <translation>alternée</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>à l&apos;envers</translation>
    </message>
    <message>
        <source>of an unknown kind</source>
        <translation>d&apos;un type inconnu</translation>
    </message>
    <message>
        <source>%1: its smpl loop from frame %2 to %3 is %4; the kit player plays it forward</source>
        <translation>%1 : sa boucle smpl de la trame %2 à %3 est %4 ; le lecteur du kit la joue vers l&apos;avant</translation>
    </message>
    <message>
        <source>%1 holds %2 at %3 Hz, not 16-bit PCM: Export Kit to Folder can convert it (&quot;Convert samples to 16-bit 44.1 kHz PCM&quot;, or --export --convert)</source>
        <translation>%1 contient du %2 à %3 Hz, pas du PCM 16 bits : Exporter le kit vers un dossier peut le convertir (« Convertir les échantillons en PCM 16 bits à 44,1 kHz », ou --export --convert)</translation>
    </message>
    <message>
        <source>%1 holds %2 at %3 Hz, not 44100 Hz: Export Kit to Folder can convert it (&quot;Convert samples to 16-bit 44.1 kHz PCM&quot;, or --export --convert)</source>
        <translation>%1 contient du %2 à %3 Hz, pas à 44100 Hz : Exporter le kit vers un dossier peut le convertir (« Convertir les échantillons en PCM 16 bits à 44,1 kHz », ou --export --convert)</translation>
    </message>
    <message>
        <source>%1 has %2 channels: the instrument plays mono and stereo only, and no conversion mixes it down</source>
        <translation>%1 a %2 canaux : l&apos;instrument ne joue que du mono et de la stéréo, et aucune conversion ne le réduit</translation>
    </message>
    <message>
        <source>the name %1 differs from slot %2&apos;s %3 only in letter case: on a FAT stick, as the instrument reads it, both name one file</source>
        <translation>le nom %1 ne diffère de %3 de l&apos;emplacement %2 que par la casse : sur une clé FAT, telle que l&apos;instrument la lit, les deux nomment le même fichier</translation>
    </message>
    <message>
        <source>no sample frames</source>
        <translation>aucune trame</translation>
    </message>
    <message>
        <source>a single sample frame</source>
        <translation>une seule trame</translation>
    </message>
    <message>
        <source>only silence</source>
        <translation>que du silence</translation>
    </message>
    <message>
        <source>the smpl chunk of %1 gives the root key %2, but it sounds near %3</source>
        <translation>le bloc smpl de %1 indique la note de base %2, mais il sonne près de %3</translation>
    </message>
    <message>
        <source>KEY %1 is not the note %2 sounds: it sounds near %3%4</source>
        <translation>KEY %1 n&apos;est pas la note que fait entendre %2 : il sonne près de %3%4</translation>
    </message>
    <message>
        <source>KEY %1 with FINE %2 is not the note %3 sounds: it sounds near %4%5</source>
        <translation>KEY %1 avec FINE %2 n&apos;est pas la note que fait entendre %3 : il sonne près de %4%5</translation>
    </message>
    <message>
        <source>, an octave below</source>
        <translation>, une octave en dessous</translation>
    </message>
    <message>
        <source>, an octave above</source>
        <translation>, une octave au-dessus</translation>
    </message>
    <message>
        <source>, %1 octaves below</source>
        <translation>, %1 octaves en dessous</translation>
    </message>
    <message>
        <source>, %1 octaves above</source>
        <translation>, %1 octaves au-dessus</translation>
    </message>
    <message>
        <source>START %1 is above END %2</source>
        <translation>START %1 est au-dessus de END %2</translation>
    </message>
    <message>
        <source>KEY %1 is outside its range %2</source>
        <translation>KEY %1 est hors de sa plage %2</translation>
    </message>
    <message>
        <source>%1 is never heard: %2, listed first, plays all its keys; Kit &gt; Map Keys splits the keyboard</source>
        <translation>%1 n&apos;est jamais entendu : %2, listé en premier, joue toutes ses touches ; Kit &gt; Répartir les touches partage le clavier</translation>
    </message>
    <message>
        <source>%1 are never heard: %2, listed first, plays all their keys; Kit &gt; Map Keys splits the keyboard</source>
        <translation>%1 ne sont jamais entendus : %2, listé en premier, joue toutes leurs touches ; Kit &gt; Répartir les touches partage le clavier</translation>
    </message>
    <message>
        <source>%1 is never heard: %2, listed earlier, plays all its keys; Kit &gt; Map Keys splits the keyboard</source>
        <translation>%1 n&apos;est jamais entendu : %2, listé avant, joue toutes ses touches ; Kit &gt; Répartir les touches partage le clavier</translation>
    </message>
    <message>
        <source>%1 are never heard: %2, listed earlier, plays all their keys; Kit &gt; Map Keys splits the keyboard</source>
        <translation>%1 ne sont jamais entendus : %2, listé avant, joue toutes leurs touches ; Kit &gt; Répartir les touches partage le clavier</translation>
    </message>
    <message>
        <source>%1 is never heard: %2, listed earlier, play all its keys; Kit &gt; Map Keys splits the keyboard</source>
        <translation>%1 n&apos;est jamais entendu : %2, listés avant, jouent toutes ses touches ; Kit &gt; Répartir les touches partage le clavier</translation>
    </message>
    <message>
        <source>%1 are never heard: %2, listed earlier, play all their keys; Kit &gt; Map Keys splits the keyboard</source>
        <translation>%1 ne sont jamais entendus : %2, listés avant, jouent toutes leurs touches ; Kit &gt; Répartir les touches partage le clavier</translation>
    </message>
    <message>
        <source>slot %1 on %2</source>
        <translation>l&apos;emplacement %1 sur %2</translation>
    </message>
    <message>
        <source>its range %1 overlaps %2</source>
        <translation>sa plage %1 chevauche %2</translation>
    </message>
    <message>
        <source>no slot plays %1</source>
        <translation>aucun emplacement ne joue %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>l&apos;emplacement %1</translation>
    </message>
    <message>
        <source>slots %1</source>
        <translation>les emplacements %1</translation>
    </message>
    <message>
        <source>the kit has no file yet: its WAV files were looked for where they were added from</source>
        <translation>le kit n&apos;a pas encore de fichier : ses fichiers WAV ont été cherchés là d&apos;où ils ont été ajoutés</translation>
    </message>
</context>
<context>
    <name>KitCheckWindow</name>
    <message>
        <source>No errors, no warnings: the kit is ready for the instrument.</source>
        <translation>Aucune erreur, aucun avertissement : le kit est prêt pour l&apos;instrument.</translation>
    </message>
    <message>
        <source>Double-click a finding to select its sample.</source>
        <translation>Double-cliquez sur un constat pour sélectionner son échantillon.</translation>
    </message>
    <message>
        <source>Kit Check</source>
        <translation>Vérification du kit</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Constat</translation>
    </message>
    <message>
        <source>Check &amp;Again</source>
        <translation>&amp;Revérifier</translation>
    </message>
    <message>
        <source>kit</source>
        <translation>kit</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avertissement</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n erreur</numerusform>
            <numerusform>%n erreurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n avertissement</numerusform>
            <numerusform>%n avertissements</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KitExport</name>
    <message>
        <source>Export cancelled. </source>
        <translation>Exportation annulée. </translation>
    </message>
    <message>
        <source>%1 file(s) to %2</source>
        <translation>%1 fichier(s) vers %2</translation>
    </message>
    <message>
        <source>Nothing was copied to %1.
</source>
        <translation>Rien n&apos;a été copié vers %1.
</translation>
    </message>
    <message>
        <source>Copied %1, each compared byte for byte, but the folder could not be flushed to the device (%2): the copies may not all be on it yet:
</source>
        <translation>Copié %1, chacun comparé octet par octet, mais le dossier n&apos;a pas pu être écrit sur le périphérique (%2) : les copies n&apos;y sont peut-être pas encore toutes :
</translation>
    </message>
    <message>
        <source>Copied %1, each verified byte for byte:
</source>
        <translation>Copié %1, chacun vérifié octet par octet :
</translation>
    </message>
    <message>
        <source>Converted %1 WAV file(s) to 16-bit 44.1 kHz PCM, each read back (the originals are left as they are)</source>
        <translation>%1 fichier(s) WAV convertis en PCM 16 bits à 44,1 kHz, chacun relu (les originaux restent tels quels)</translation>
    </message>
    <message>
        <source>Not copied (cancelled)</source>
        <translation>Non copiés (annulé)</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échecs</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Manquants</translation>
    </message>
    <message>
        <source>Renamed in %1 (other kits there name these files; the kit itself is unchanged)</source>
        <translation>Renommés dans %1 (d&apos;autres kits de ce dossier nomment ces fichiers ; le kit lui-même est inchangé)</translation>
    </message>
    <message>
        <source>Shared with the kits in %1, not copied again</source>
        <translation>Partagés avec les kits de %1, non recopiés</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>Non lus</translation>
    </message>
</context>
<context>
    <name>KitExportFlow</name>
    <message>
        <source>Could not export the kit.</source>
        <translation>Impossible d&apos;exporter le kit.</translation>
    </message>
    <message>
        <source>These files are in %1 already, and no other kit there names them:</source>
        <translation>Ces fichiers sont déjà dans %1, et aucun autre kit de ce dossier ne les nomme :</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Replace them ? Nothing is copied otherwise.</source>
        <translation><byte value="xd"/>
Les remplacer ? Sinon rien n&apos;est copié.</translation>
    </message>
    <message>
        <source>Exporting the kit to %1…</source>
        <translation>Exportation du kit vers %1…</translation>
    </message>
</context>
<context>
    <name>LevelBalance</name>
    <message>
        <source>it cannot be read as audio: %1</source>
        <translation>il ne peut pas être lu comme de l’audio : %1</translation>
    </message>
    <message>
        <source>its header gives %1 channel(s) at %2 Hz</source>
        <translation>son en-tête indique %1 canal/canaux à %2 Hz</translation>
    </message>
    <message>
        <source>the loudness meter refused %1 Hz</source>
        <translation>le sonomètre a refusé %1 Hz</translation>
    </message>
    <message>
        <source>the loudness meter failed</source>
        <translation>le sonomètre a échoué</translation>
    </message>
    <message>
        <source>it is silent</source>
        <translation>il est silencieux</translation>
    </message>
    <message>
        <source>it is silent or below the -70 LUFS gate</source>
        <translation>il est silencieux ou sous le seuil de -70 LUFS</translation>
    </message>
    <message>
        <source>its WAV file is missing</source>
        <translation>son fichier WAV est manquant</translation>
    </message>
    <message>
        <source>VOLUME %1 kept: %2</source>
        <translation>VOLUME %1 conservé : %2</translation>
    </message>
    <message>
        <source>%1 dBFS peak, VOLUME %2</source>
        <translation>crête %1 dBFS, VOLUME %2</translation>
    </message>
    <message>
        <source>%1 LUFS, VOLUME %2</source>
        <translation>%1 LUFS, VOLUME %2</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2 : %3</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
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
        <translation>La chaîne d&apos;effets, OFF ou l&apos;une de neuf chaînes ; ouvre une liste.</translation>
    </message>
    <message>
        <source>OCTAVE choices</source>
        <translation>Choix pour OCTAVE</translation>
    </message>
    <message>
        <source>EFFECTS choices</source>
        <translation>Choix pour EFFECTS</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Échantillons</translation>
    </message>
    <message>
        <source>The kit&apos;s samples, one a line; selecting one shows its settings and previews its WAV file.</source>
        <translation>Les échantillons du kit, un par ligne ; en choisir un affiche ses réglages et fait entendre son fichier WAV.</translation>
    </message>
    <message>
        <source>Adds WAV files as samples, up to 64.</source>
        <translation>Ajoute des fichiers WAV comme échantillons, jusqu&apos;à 64.</translation>
    </message>
    <message>
        <source>Removes the selected sample from the kit.</source>
        <translation>Retire du kit l&apos;échantillon sélectionné.</translation>
    </message>
    <message>
        <source>Plays a sample&apos;s WAV file as soon as it is selected.</source>
        <translation>Joue le fichier WAV d&apos;un échantillon dès qu&apos;il est sélectionné.</translation>
    </message>
    <message>
        <source>Editor of Ketron SD1 multisample (MSP) files.</source>
        <translation>Éditeur des fichiers multi-échantillons (MSP) du Ketron SD1.</translation>
    </message>
    <message>
        <source>The open kit</source>
        <translation>Le kit ouvert</translation>
    </message>
    <message>
        <source>The file %1</source>
        <translation>Le fichier %1</translation>
    </message>
    <message>
        <source>%1 is not an MSP file: %2.</source>
        <translation>%1 n&apos;est pas un fichier MSP : %2.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Set for &amp;All Samples</source>
        <translation>Appliquer à &amp;tous les échantillons</translation>
    </message>
    <message>
        <source>Re&amp;name Sample…</source>
        <translation>Re&amp;nommer l&apos;échantillon…</translation>
    </message>
    <message>
        <source>&amp;Check Kit</source>
        <translation>&amp;Vérifier le kit</translation>
    </message>
    <message>
        <source>&amp;Map Keys</source>
        <translation>&amp;Répartir les touches</translation>
    </message>
    <message>
        <source>&amp;Export Kit to Folder…</source>
        <translation>&amp;Exporter le kit vers un dossier…</translation>
    </message>
    <message>
        <source>&amp;Rename WAV Files to Sample Names</source>
        <translation>&amp;Renommer les fichiers WAV comme les échantillons</translation>
    </message>
    <message>
        <source>&amp;Balance Levels</source>
        <translation>É&amp;quilibrer les niveaux</translation>
    </message>
    <message>
        <source>&amp;Key Map</source>
        <translation>Carte des &amp;touches</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <source>About &amp;Quorvel</source>
        <translation>À propos de &amp;Quorvel</translation>
    </message>
    <message>
        <source>Quorvel Manual</source>
        <translation>Manuel de Quorvel</translation>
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
Un éditeur des fichiers multi-échantillons (MSP) du Ketron SD1.<byte value="xd"/>
<byte value="xd"/>
Licence : GNU General Public License, version 3 ou ultérieure (GPL-3.0-or-later).<byte value="xd"/>
<byte value="xd"/>
Réalisé avec Qt %2, libsndfile, libsoxr, libgig, libebur128 et RtMidi.</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>À propos de Quorvel</translation>
    </message>
    <message>
        <source>%1 of these WAV files lie in another folder than the kit&apos;s (%2). The kit finds its WAV files only in its own folder.<byte value="xd"/>
<byte value="xd"/>
Copy them into the kit&apos;s folder?<byte value="xd"/>
<byte value="xd"/>
Yes copies them, No adds them where they are, Cancel adds nothing.</source>
        <translation>%1 de ces fichiers WAV se trouvent dans un autre dossier que celui du kit (%2). Le kit ne trouve ses fichiers WAV que dans son propre dossier.<byte value="xd"/>
<byte value="xd"/>
Les copier dans le dossier du kit ?<byte value="xd"/>
<byte value="xd"/>
Oui les copie, Non les ajoute là où ils sont, Annuler n&apos;ajoute rien.</translation>
    </message>
    <message>
        <source>%1 already holds another file named %2.</source>
        <translation>%1 contient déjà un autre fichier nommé %2.</translation>
    </message>
    <message>
        <source>%1 already holds %3, whose name differs from %2 only in letter case: on a FAT stick, as the instrument reads it, both would be one file.</source>
        <translation>%1 contient déjà %3, dont le nom ne diffère de %2 que par la casse : sur une clé FAT, telle que l&apos;instrument la lit, les deux seraient un seul fichier.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Yes takes the file already there, No leaves %1 out, Cancel stops.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Oui prend le fichier déjà présent, Non laisse %1 de côté, Annuler arrête.</translation>
    </message>
    <message>
        <source>These files could not be copied into %1 and are left out:<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Ces fichiers n&apos;ont pas pu être copiés dans %1 et sont laissés de côté :<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The kit&apos;s %1 WAV files lie in %2, not beside the kit saved in %3, where the kit finds them.<byte value="xd"/>
<byte value="xd"/>
Copy them into %3 too?</source>
        <translation>Les %1 fichiers WAV du kit se trouvent dans %2, et non à côté du kit enregistré dans %3, où le kit les cherche.<byte value="xd"/>
<byte value="xd"/>
Les copier aussi dans %3 ?</translation>
    </message>
    <message>
        <source>The kit&apos;s overall level, 0 to 63.</source>
        <translation>Le niveau général du kit, de 0 à 63.</translation>
    </message>
    <message>
        <source>The kit&apos;s reverb amount, 0 to 63.</source>
        <translation>La quantité de réverbération du kit, de 0 à 63.</translation>
    </message>
    <message>
        <source>The octave the whole kit is shifted by, -2 to +2; opens a list.</source>
        <translation>L&apos;octave dont tout le kit est transposé, de -2 à +2 ; ouvre une liste.</translation>
    </message>
    <message>
        <source>The kit&apos;s fine tuning, -64 to 64 (0 is in tune).</source>
        <translation>L&apos;accord fin du kit, de -64 à 64 (0 est juste).</translation>
    </message>
    <message>
        <source>The amount of the first effect of the chain, 0 to 63.</source>
        <translation>La quantité du premier effet de la chaîne, de 0 à 63.</translation>
    </message>
    <message>
        <source>The delay&apos;s amount, 0 to 63.</source>
        <translation>La quantité de delay, de 0 à 63.</translation>
    </message>
    <message>
        <source>The chorus&apos;s amount, 0 to 63.</source>
        <translation>La quantité de chorus, de 0 à 63.</translation>
    </message>
    <message>
        <source>The rotary speaker effect, ON or OFF; a click switches it.</source>
        <translation>L&apos;effet de haut-parleur tournant, ON ou OFF ; un clic le bascule.</translation>
    </message>
    <message>
        <source>The lowest key that plays this sample, C-2 to G8; opens a keyboard.</source>
        <translation>La touche la plus grave qui joue cet échantillon, de C-2 à G8 ; ouvre un clavier.</translation>
    </message>
    <message>
        <source>STANDARD: the sample follows the keys; FIXED: it plays at one pitch on every key. A click switches it.</source>
        <translation>STANDARD : l&apos;échantillon suit les touches ; FIXED : il joue à la même hauteur sur toutes les touches. Un clic bascule.</translation>
    </message>
    <message>
        <source>The highest key that plays this sample, C-2 to G8; opens a keyboard.</source>
        <translation>La touche la plus aiguë qui joue cet échantillon, de C-2 à G8 ; ouvre un clavier.</translation>
    </message>
    <message>
        <source>The key at which this sample plays at its own pitch, C-2 to G8; opens a keyboard.</source>
        <translation>La touche où cet échantillon joue à sa hauteur d&apos;origine, de C-2 à G8 ; ouvre un clavier.</translation>
    </message>
    <message>
        <source>This sample&apos;s volume, 0 to 127.</source>
        <translation>Le volume de cet échantillon, de 0 à 127.</translation>
    </message>
    <message>
        <source>This sample&apos;s fine tuning, 0 to 99.</source>
        <translation>L&apos;accord fin de cet échantillon, de 0 à 99.</translation>
    </message>
    <message>
        <source>The envelope&apos;s attack: how fast the sound rises, 0 to 127.</source>
        <translation>L&apos;attaque de l&apos;enveloppe : la vitesse à laquelle le son monte, de 0 à 127.</translation>
    </message>
    <message>
        <source>The filter&apos;s cut-off frequency, 3 to 127 (127 leaves the sound open).</source>
        <translation>La fréquence de coupure du filtre, de 3 à 127 (127 laisse le son ouvert).</translation>
    </message>
    <message>
        <source>The envelope&apos;s decay: how fast it falls to the sustain level, 0 to 99.</source>
        <translation>La chute de l&apos;enveloppe : la vitesse à laquelle elle descend au niveau de maintien, de 0 à 99.</translation>
    </message>
    <message>
        <source>The amplifier&apos;s (DCA) offset: where its response to the playing starts, 0 to 7. Shares a byte with DCA SLOP.</source>
        <translation>Le décalage de l&apos;amplificateur (DCA) : où commence sa réponse au jeu, de 0 à 7. Partage un octet avec DCA SLOP.</translation>
    </message>
    <message>
        <source>The envelope&apos;s sustain level while a key is held, 0 to 127.</source>
        <translation>Le niveau de maintien de l&apos;enveloppe tant qu&apos;une touche est tenue, de 0 à 127.</translation>
    </message>
    <message>
        <source>The amplifier&apos;s (DCA) slope: how steeply its response to the playing rises, 1 to 7. Shares a byte with DCA OFFS.</source>
        <translation>La pente de l&apos;amplificateur (DCA) : la raideur avec laquelle sa réponse au jeu monte, de 1 à 7. Partage un octet avec DCA OFFS.</translation>
    </message>
    <message>
        <source>The envelope&apos;s release: how long the sound lasts after the key is let go, 0 to 64.</source>
        <translation>Le relâchement de l&apos;enveloppe : combien de temps le son dure après que la touche est relâchée, de 0 à 64.</translation>
    </message>
    <message>
        <source>The filter&apos;s (DCF) offset: where its response to the playing starts, 0 to 7. Shares a byte with DCF SLOP.</source>
        <translation>Le décalage du filtre (DCF) : où commence sa réponse au jeu, de 0 à 7. Partage un octet avec DCF SLOP.</translation>
    </message>
    <message>
        <source>The filter&apos;s (DCF) slope: how steeply its response to the playing rises, 1 to 7. Shares a byte with DCF OFFS.</source>
        <translation>La pente du filtre (DCF) : la raideur avec laquelle sa réponse au jeu monte, de 1 à 7. Partage un octet avec DCF OFFS.</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Aucun fichier récent</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Vider la liste</translation>
    </message>
    <message>
        <source>%1 is no longer there.<byte value="xd"/>
<byte value="xd"/>
It has been removed from Recent Files.</source>
        <translation>%1 n&apos;existe plus.<byte value="xd"/>
<byte value="xd"/>
Il a été retiré des fichiers récents.</translation>
    </message>
    <message>
        <source>Set %1 for &amp;All Samples</source>
        <translation>Appliquer %1 à &amp;tous les échantillons</translation>
    </message>
    <message>
        <source>%1 differs from %2, a sample of the kit, only in letter case: on a FAT stick, as the instrument reads it, both would be one file.<byte value="xd"/>
<byte value="xd"/>
Yes adds it all the same, No leaves it out, Cancel adds nothing.</source>
        <translation>%1 ne diffère de %2, un échantillon du kit, que par la casse : sur une clé FAT, telle que l&apos;instrument la lit, les deux seraient un seul fichier.<byte value="xd"/>
<byte value="xd"/>
Oui l&apos;ajoute quand même, Non le laisse de côté, Annuler n&apos;ajoute rien.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Kit</source>
        <translation>&amp;Kit</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>Impossible d&apos;ouvrir %1.</translation>
    </message>
    <message>
        <source>Could not save %1.</source>
        <translation>Impossible d&apos;enregistrer %1.</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
<byte value="xd"/>
Do you want to replace it ?</source>
        <translation>%1 existe déjà.<byte value="xd"/>
<byte value="xd"/>
Voulez-vous le remplacer ?</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n samples into %1.</source>
        <translation>
            <numerusform>%n échantillon importé dans %1.</numerusform>
            <numerusform>%n échantillons importés dans %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>
- %1: nothing written: %2</source>
        <translation>
- %1 : rien n&apos;a été écrit : %2</translation>
    </message>
    <message>
        <source>&amp;Import Instrument…</source>
        <translation>&amp;Importer un instrument…</translation>
    </message>
    <message>
        <source>Import Instrument</source>
        <translation>Importer un instrument</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>Import cancelled: nothing was written.</source>
        <translation>Importation annulée : rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Could not import %1:
%2</source>
        <translation>Impossible d&apos;importer %1 :
%2</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Importation de %1…</translation>
    </message>
    <message>
        <source>Nothing was imported from %1:
%2</source>
        <translation>Rien n&apos;a été importé de %1 :
%2</translation>
    </message>
    <message>
        <source>the import was cancelled</source>
        <translation>l&apos;importation a été annulée</translation>
    </message>
    <message>
        <source>The kit has no samples to map.</source>
        <translation>Le kit n&apos;a aucun échantillon à répartir.</translation>
    </message>
    <message>
        <source>Reading the samples&apos; keys…</source>
        <translation>Lecture des touches des échantillons…</translation>
    </message>
    <message>
        <source>Map Keys cancelled: no key was changed.</source>
        <translation>Répartition des touches annulée : aucune touche n&apos;a été modifiée.</translation>
    </message>
    <message>
        <source>Map Keys</source>
        <translation>Répartir les touches</translation>
    </message>
    <message>
        <source>KEY, START and END of every sample are set; each KEY came from:</source>
        <translation>KEY, START et END de chaque échantillon sont réglés ; chaque KEY provient de :</translation>
    </message>
    <message>
        <source>Note names in the file names (&quot;Piano C4.wav&quot;) call middle C, note 60:</source>
        <translation>Les noms de note dans les noms de fichier (« Piano C4.wav ») appellent le do central, note 60 :</translation>
    </message>
    <message>
        <source>as the sounds say (C3 when they have no clear pitch)</source>
        <translation>comme le disent les sons (C3 s&apos;ils n&apos;ont pas de hauteur nette)</translation>
    </message>
    <message>
        <source>C3, as the instrument does</source>
        <translation>C3, comme le fait l&apos;instrument</translation>
    </message>
    <message>
        <source>C4, as most recorders and sample libraries do</source>
        <translation>C4, comme la plupart des enregistreurs et des banques d&apos;échantillons</translation>
    </message>
    <message>
        <source>The kit is exported as it is saved on disk, and it has unsaved changes.</source>
        <translation>Le kit est exporté tel qu&apos;il est enregistré sur le disque, et il a des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>Save it now ?</source>
        <translation>L&apos;enregistrer maintenant ?</translation>
    </message>
    <message>
        <source>Convert samples to 16-bit 44.1 kHz PCM</source>
        <translation>Convertir les échantillons en PCM 16 bits à 44,1 kHz</translation>
    </message>
    <message>
        <source>Export Kit to Folder</source>
        <translation>Exporter le kit vers un dossier</translation>
    </message>
    <message>
        <source>Export Kit</source>
        <translation>Exporter le kit</translation>
    </message>
    <message>
        <source>The kit has no samples whose files could be renamed.</source>
        <translation>Le kit n&apos;a aucun échantillon dont les fichiers puissent être renommés.</translation>
    </message>
    <message>
        <source>Save the kit first: its WAV files are the ones beside its MSP file.</source>
        <translation>Enregistrez d&apos;abord le kit : ses fichiers WAV sont ceux qui se trouvent à côté de son fichier MSP.</translation>
    </message>
    <message>
        <source>Left as they are:<byte value="xd"/>
</source>
        <translation>Laissés tels quels :<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>No WAV file needs a new name.</source>
        <translation>Aucun fichier WAV n&apos;a besoin d&apos;un nouveau nom.</translation>
    </message>
    <message>
        <source>Rename WAV Files</source>
        <translation>Renommer les fichiers WAV</translation>
    </message>
    <message>
        <source>Rename these WAV files to their samples&apos; names ?</source>
        <translation>Renommer ces fichiers WAV d&apos;après les noms de leurs échantillons ?</translation>
    </message>
    <message numerus="yes">
        <source>Renamed %n WAV file(s).</source>
        <translation>
            <numerusform>%n fichier WAV renommé.</numerusform>
            <numerusform>%n fichiers WAV renommés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed:<byte value="xd"/>
</source>
        <translation>Échecs :<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Select the sample to rename first.</source>
        <translation>Sélectionnez d&apos;abord l&apos;échantillon à renommer.</translation>
    </message>
    <message>
        <source>Rename Sample</source>
        <translation>Renommer l&apos;échantillon</translation>
    </message>
    <message>
        <source>A new 8.3 name for the sample of slot %1 and its WAV file:</source>
        <translation>Un nouveau nom 8.3 pour l&apos;échantillon de l&apos;emplacement %1 et son fichier WAV :</translation>
    </message>
    <message>
        <source>Could not rename the sample.</source>
        <translation>Impossible de renommer l&apos;échantillon.</translation>
    </message>
    <message>
        <source>Rename Sample: </source>
        <translation>Renommer l&apos;échantillon : </translation>
    </message>
    <message>
        <source>Most samples have no clear pitch. Map them as a drum kit ?</source>
        <translation>La plupart des échantillons n&apos;ont pas de hauteur nette. Les répartir comme un kit de batterie ?</translation>
    </message>
    <message>
        <source>Yes: each sample gets a key of its own, the General MIDI drum key where its name says the drum (kick, snare, hi-hat, ...), the others free keys from C1 up.<byte value="xd"/>
No: the samples share out the keyboard as notes.</source>
        <translation>Oui : chaque échantillon reçoit sa propre touche, la touche de batterie General MIDI quand son nom indique l&apos;instrument (kick, snare, hi-hat, ...), les autres des touches libres à partir de C1.<byte value="xd"/>
Non : les échantillons se partagent le clavier comme des notes.</translation>
    </message>
    <message>
        <source>Every sample now plays on its KEY alone (START = END = KEY):</source>
        <translation>Chaque échantillon joue maintenant sur sa seule KEY (START = END = KEY) :</translation>
    </message>
    <message>
        <source>The kit has no samples to balance.</source>
        <translation>Le kit n&apos;a aucun échantillon à équilibrer.</translation>
    </message>
    <message>
        <source>No sample&apos;s loudness could be measured; every VOLUME stays as it is.</source>
        <translation>La sonie d&apos;aucun échantillon n&apos;a pu être mesurée ; chaque VOLUME reste tel quel.</translation>
    </message>
    <message>
        <source>Balance Levels</source>
        <translation>Équilibrer les niveaux</translation>
    </message>
    <message>
        <source>Every sample now plays as loud as the quietest one at VOLUME 127 (loudness by EBU R 128; the peak for samples under 0.4 s):</source>
        <translation>Chaque échantillon joue maintenant aussi fort que le plus faible à VOLUME 127 (sonie selon EBU R 128 ; la crête pour les échantillons de moins de 0,4 s) :</translation>
    </message>
    <message>
        <source>No sound output (no sound server or device): nothing can be heard</source>
        <translation>Pas de sortie son (aucun serveur ni périphérique audio) : rien ne s&apos;entend</translation>
    </message>
    <message>
        <source>No WAV file: the sample&apos;s name holds a folder separator</source>
        <translation>Aucun fichier WAV : le nom de l&apos;échantillon contient un séparateur de dossier</translation>
    </message>
    <message>
        <source>No WAV file found for &quot;%1&quot; in %2</source>
        <translation>Aucun fichier WAV trouvé pour « %1 » dans %2</translation>
    </message>
    <message>
        <source>&amp;Set for all samples</source>
        <translation>&amp;Appliquer à tous les échantillons</translation>
    </message>
    <message>
        <source>%1 for all samples</source>
        <translation>%1 pour tous les échantillons</translation>
    </message>
    <message>
        <source>Could not add %1.</source>
        <translation>Impossible d&apos;ajouter %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n samples added. Kit &gt; Map Keys (Ctrl+M) sets their keys and ranges.</source>
        <translation>
            <numerusform>%n échantillon ajouté. Kit &gt; Répartir les touches (Ctrl+M) règle ses touches et sa plage.</numerusform>
            <numerusform>%n échantillons ajoutés. Kit &gt; Répartir les touches (Ctrl+M) règle leurs touches et leurs plages.</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>Aucune modification non enregistrée</translation>
    </message>
    <message>
        <source>1 sample</source>
        <translation>1 échantillon</translation>
    </message>
    <message numerus="yes">
        <source>%n samples</source>
        <translation>
            <numerusform>%n échantillon</numerusform>
            <numerusform>%n échantillons</numerusform>
        </translation>
    </message>
    <message>
        <source>Open &amp;Folder…</source>
        <translation>Ouvrir un &amp;dossier…</translation>
    </message>
    <message>
        <source>Open Folder of Kits</source>
        <translation>Ouvrir un dossier de kits</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Instruments (%1);;All files (*)</source>
        <translation>Instruments (%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 is the name of a sample of the kit already, taken from %2: a kit finds one file by one name, so both samples would play %3.<byte value="xd"/>
<byte value="xd"/>
Yes adds it all the same, No leaves it out, Cancel adds nothing.</source>
        <translation>%1 est déjà le nom d&apos;un échantillon du kit, pris dans %2 : un kit trouve un seul fichier par nom, donc les deux échantillons joueraient %3.<byte value="xd"/>
<byte value="xd"/>
Oui l&apos;ajoute quand même, Non le laisse de côté, Annuler n&apos;ajoute rien.</translation>
    </message>
</context>
<context>
    <name>NotePicker</name>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Pick a note: Left and Right move, Enter picks, Esc closes without a pick.</source>
        <translation>Choisissez une note : Gauche et Droite déplacent, Entrée choisit, Échap ferme sans choisir.</translation>
    </message>
</context>
<context>
    <name>RunInBackground</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Octets 0-3 : la balise du fichier, RIFF.</translation>
    </message>
    <message>
        <source>File size - 8</source>
        <translation>Taille du fichier - 8</translation>
    </message>
    <message>
        <source>Bytes 4-7: the file&apos;s size less 8.</source>
        <translation>Octets 4-7 : la taille du fichier moins 8.</translation>
    </message>
    <message>
        <source>WAVE</source>
        <translation>WAVE</translation>
    </message>
    <message>
        <source>Bytes 8-11: the form, WAVE.</source>
        <translation>Octets 8-11 : la forme, WAVE.</translation>
    </message>
    <message>
        <source>fmt</source>
        <translation>fmt</translation>
    </message>
    <message>
        <source>Bytes 12-15: the format chunk&apos;s tag.</source>
        <translation>Octets 12-15 : la balise du bloc de format.</translation>
    </message>
    <message>
        <source>Format size</source>
        <translation>Taille du format</translation>
    </message>
    <message>
        <source>Bytes 16-19: the format chunk&apos;s size, 16 for PCM.</source>
        <translation>Octets 16-19 : la taille du bloc de format, 16 pour le PCM.</translation>
    </message>
    <message>
        <source>Format tag</source>
        <translation>Code de format</translation>
    </message>
    <message>
        <source>Bytes 20-21: 1 for uncompressed PCM.</source>
        <translation>Octets 20-21 : 1 pour du PCM non compressé.</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Bytes 22-23: 1 mono, 2 stereo.</source>
        <translation>Octets 22-23 : 1 mono, 2 stéréo.</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Fréquence d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Bytes 24-27: samples a second.</source>
        <translation>Octets 24-27 : échantillons par seconde.</translation>
    </message>
    <message>
        <source>Byte rate</source>
        <translation>Octets par seconde</translation>
    </message>
    <message>
        <source>Bytes 28-31: rate x channels x bits / 8.</source>
        <translation>Octets 28-31 : fréquence x canaux x bits / 8.</translation>
    </message>
    <message>
        <source>Block size</source>
        <translation>Taille de bloc</translation>
    </message>
    <message>
        <source>Bytes 32-33: channels x bits / 8.</source>
        <translation>Octets 32-33 : canaux x bits / 8.</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>Bytes 34-35: bits a sample.</source>
        <translation>Octets 34-35 : bits par échantillon.</translation>
    </message>
    <message>
        <source>data</source>
        <translation>data</translation>
    </message>
    <message>
        <source>Bytes 36-39: the data chunk&apos;s tag.</source>
        <translation>Octets 36-39 : la balise du bloc de données.</translation>
    </message>
    <message>
        <source>Data size</source>
        <translation>Taille des données</translation>
    </message>
    <message>
        <source>Bytes 40-43: the sound data&apos;s size in bytes.</source>
        <translation>Octets 40-43 : la taille des données audio en octets.</translation>
    </message>
    <message>
        <source>WAV header: %1 Shown as read, never written back.</source>
        <translation>En-tête WAV : %1 Affiché tel que lu, jamais réécrit.</translation>
    </message>
    <message>
        <source>Plays the selected sample&apos;s WAV file.</source>
        <translation>Joue le fichier WAV de l&apos;échantillon sélectionné.</translation>
    </message>
</context>
<context>
    <name>SliderPicker</name>
    <message>
        <source>Pick a value from %1 to %2: Up and Down step by one, Page Up and Page Down by ten, Enter keeps it, Esc leaves it as it was.</source>
        <translation>Choisissez une valeur de %1 à %2 : Haut et Bas changent de un, Page préc. et Page suiv. de dix, Entrée la garde, Échap la laisse telle qu&apos;elle était.</translation>
    </message>
</context>
<context>
    <name>StickWindow</name>
    <message>
        <source>Remove the kit %1 from %2?</source>
        <translation>Retirer le kit %1 de %2 ?</translation>
    </message>
    <message>
        <source>

These WAV files, which no other kit plays, are deleted with it:
  </source>
        <translation>

Ces fichiers WAV, qu&apos;aucun autre kit ne joue, sont supprimés avec lui :
  </translation>
    </message>
    <message>
        <source>

These stay, as other kits play them:
  </source>
        <translation>

Ceux-ci restent, car d&apos;autres kits les jouent :
  </translation>
    </message>
    <message>
        <source>

Its WAV files stay, as kits that could not be read might play them:
  </source>
        <translation>

Ses fichiers WAV restent, car des kits illisibles pourraient les jouer :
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
        <translation>Échantillons</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avertissements</translation>
    </message>
    <message>
        <source>Shared WAV files</source>
        <translation>Fichiers WAV partagés</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>&amp;Tout vérifier</translation>
    </message>
    <message>
        <source>&amp;Remove Kit…</source>
        <translation>&amp;Retirer le kit…</translation>
    </message>
    <message>
        <source>Delete &amp;Unused WAVs…</source>
        <translation>Supprimer les WAV &amp;inutilisés…</translation>
    </message>
    <message>
        <source>E&amp;xport Selected Kits…</source>
        <translation>E&amp;xporter les kits sélectionnés…</translation>
    </message>
    <message>
        <source>Kits in %1</source>
        <translation>Kits dans %1</translation>
    </message>
    <message>
        <source>Checking the kits in %1…</source>
        <translation>Vérification des kits de %1…</translation>
    </message>
    <message>
        <source>Cancelled: Check All reads the folder again.</source>
        <translation>Annulé : Tout vérifier relit le dossier.</translation>
    </message>
    <message numerus="yes">
        <source>%n kit(s), %1; %2 with errors. Double-click a kit to open it.</source>
        <translation>
            <numerusform>%n kit, %1 ; %2 avec des erreurs. Double-cliquez sur un kit pour l&apos;ouvrir.</numerusform>
            <numerusform>%n kits, %1 ; %2 avec des erreurs. Double-cliquez sur un kit pour l&apos;ouvrir.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is the kit open in the window. Open another kit, or start a new one (File &gt; New), before removing it.</source>
        <translation>%1 est le kit ouvert dans la fenêtre. Ouvrez un autre kit, ou commencez-en un nouveau (Fichier &gt; Nouveau), avant de le retirer.</translation>
    </message>
    <message>
        <source>Remove Kit</source>
        <translation>Retirer le kit</translation>
    </message>
    <message>
        <source>Delete Unused WAVs</source>
        <translation>Supprimer les WAV inutilisés</translation>
    </message>
    <message>
        <source>Nothing is deleted: these kits in %1 could not be read, and might play any WAV file:
  %2</source>
        <translation>Rien n&apos;est supprimé : ces kits de %1 n&apos;ont pas pu être lus, et pourraient jouer n&apos;importe quel fichier WAV :
  %2</translation>
    </message>
    <message>
        <source>Every WAV file in %1 is played by a kit there.</source>
        <translation>Chaque fichier WAV de %1 est joué par un kit de ce dossier.</translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n WAV files from %1? No kit there plays them.
  %2</source>
        <translation>
            <numerusform>Supprimer ce fichier WAV de %1 ? Aucun kit de ce dossier ne le joue.
  %2</numerusform>
            <numerusform>Supprimer ces %n fichiers WAV de %1 ? Aucun kit de ce dossier ne les joue.
  %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Convert samples to 16-bit 44.1 kHz PCM</source>
        <translation>Convertir les échantillons en PCM 16 bits à 44,1 kHz</translation>
    </message>
    <message>
        <source>Export Selected Kits</source>
        <translation>Exporter les kits sélectionnés</translation>
    </message>
    <message>
        <source>: not exported.</source>
        <translation> : non exporté.</translation>
    </message>
    <message>
        <source>Could not delete:
</source>
        <translation>Impossible de supprimer :
</translation>
    </message>
</context>
</TS>
