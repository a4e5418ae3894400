// The page TROLLWICK runs in: the canvas, the keyboard and the buttons, the speaker
// through Web Audio, and the player's files in the browser's storage. The game (trollwick.js
// and its WebAssembly) calls in through Module.page and waits in Module.page.sleep, which
// gives the browser its turn; nothing here runs while nothing happens.
'use strict';

(() => {
  const kPlayerDir = '/home/trollwick';
  const kReplayFile = '/tmp/replay.keys';
  const params = new URLSearchParams(location.search);
  const element = id => document.getElementById(id);
  const statusLine = element('status');
  // The page's own settings (volume, mute); a browser that keeps none forgets them.
  const setting = name => {
    try {
      return localStorage.getItem('trollwick.' + name);
    } catch {
      return null;
    }
  };
  const keepSetting = (name, value) => {
    try {
      localStorage.setItem('trollwick.' + name, value);
    } catch {}
  };
  const filesStatus = element('files-status');

  // --- Keys ---------------------------------------------------------------------------

  // Alt+letter gives the letter key's scan code.
  const kAltScan = [30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, 49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44];
  const kScanOfKey = {
    ArrowUp: 72, ArrowDown: 80, ArrowLeft: 75, ArrowRight: 77, Home: 71, End: 79,
    PageUp: 73, PageDown: 81, Insert: 82, Delete: 83,
  };
  const kCharOfKey = { Enter: 13, Escape: 27, Backspace: 8 };
  const kScanF1 = 59, kScanShiftTab = 15;
  // Text of more than this many characters is handed over in parts.
  const kPastePiece = 1000;

  const extended = scan => ({ kind: 'key', char: 0, scan });
  const character = code => ({ kind: 'key', char: code, scan: 0 });

  // The PC key of a key press, typed text, or null for a key the game does not take
  // (Tab moves between the page's buttons; F11 and F12 stay the browser's).
  function inputOfKey(event) {
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    const alt = event.altKey && !altGraph, ctrl = event.ctrlKey && !altGraph;
    if (event.key in kScanOfKey) return extended(kScanOfKey[event.key]);
    const f = /^F([1-9]|10)$/.exec(event.key);
    if (f) return extended(kScanF1 + Number(f[1]) - 1);
    if (event.key in kCharOfKey) return character(kCharOfKey[event.key]);
    if (event.key === 'Tab') return null;
    const letter = /^Key([A-Z])$/.exec(event.code);
    if (letter && alt && !ctrl) return extended(kAltScan[letter[1].charCodeAt(0) - 65]);
    if (letter && ctrl && !alt) return character(letter[1].charCodeAt(0) - 64);
    if ([...event.key].length === 1 && !ctrl && !alt && !event.metaKey) return { kind: 'text', text: event.key };
    return null;
  }

  const inputs = [];
  let waker = null;

  function type(input) {
    inputs.push(input);
    if (waker) waker();
  }

  function typePaste(text) {
    const normal = text.replace(/\r\n?/g, '\n');
    for (let at = 0; at < normal.length; at += kPastePiece)
      type({ kind: 'paste', text: normal.slice(at, at + kPastePiece) });
  }

  // Keys on the page's own controls work those controls; Esc there goes back to the game.
  function onControl(event) {
    return event.target instanceof HTMLElement && event.target.closest('button, input, label, a') !== null;
  }

  function focusScreen() {
    element('screen').focus({ preventScroll: true });
  }

  window.addEventListener('keydown', event => {
    speaker.start();
    if (onControl(event)) {
      if (event.key === 'Escape') focusScreen();
      return;
    }
    if (event.altKey && event.key === 'Enter') {
      event.preventDefault();
      if (!event.repeat) toggleFullWindow();
      return;
    }
    if (event.ctrlKey && !event.altKey && event.code === 'KeyU') {
      event.preventDefault();
      if (!event.repeat) setMuted(!speaker.muted);
      return;
    }
    // Ctrl+V and Shift+Insert paste through the browser's paste event.
    if ((event.ctrlKey && event.code === 'KeyV') || (event.shiftKey && event.key === 'Insert')) return;
    const input = inputOfKey(event);
    if (!input) return;
    event.preventDefault();
    type(input);
  });

  window.addEventListener('paste', event => {
    if (onControl(event)) return;
    const text = event.clipboardData ? event.clipboardData.getData('text') : '';
    if (!text) return;
    event.preventDefault();
    typePaste(text);
  });

  for (const button of document.querySelectorAll('button[data-key]')) {
    button.addEventListener('click', () => {
      speaker.start();
      const key = button.dataset.key;
      const alt = /^Alt\+([A-Z])$/.exec(key);
      type(alt ? extended(kAltScan[alt[1].charCodeAt(0) - 65]) : extended(kScanF1 + Number(key.slice(1)) - 1));
      focusScreen();
    });
  }
  element('screen').addEventListener('pointerdown', () => {
    speaker.start();
    focusScreen();
  });

  // --- The display --------------------------------------------------------------------

  const canvas = element('display');
  const context = canvas.getContext('2d', { alpha: false });
  // The PC's picture as the game drew it, one canvas pixel a PC pixel.
  const picture = document.createElement('canvas');
  const pictureContext = picture.getContext('2d', { alpha: false });
  // The largest canvas every browser draws.
  const kMaxEnlarged = 4096;
  let scaleX = 1, scaleY = 1;

  // The picture fills the screen's box at 4:3. The canvas holds it enlarged by whole
  // numbers with nearest pixels; the browser smooths only the last fraction.
  function layout() {
    if (!picture.width || !picture.height) return;
    const box = element('screen').getBoundingClientRect();
    const width = Math.max(1, Math.floor(Math.min(box.width, box.height * 4 / 3)));
    const height = Math.max(1, Math.floor(width * 3 / 4));
    const ratio = window.devicePixelRatio || 1;
    const scaleTo = (size, target) =>
      Math.min(Math.max(1, Math.ceil(target * ratio / size)), Math.max(1, Math.floor(kMaxEnlarged / size)));
    scaleX = scaleTo(picture.width, width);
    scaleY = scaleTo(picture.height, height);
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    if (canvas.width !== picture.width * scaleX || canvas.height !== picture.height * scaleY) {
      canvas.width = picture.width * scaleX;
      canvas.height = picture.height * scaleY;
    }
    enlarge(0, picture.height);
  }

  function enlarge(first, rows) {
    context.imageSmoothingEnabled = false;
    context.drawImage(picture, 0, first, picture.width, rows, 0, first * scaleY, canvas.width, rows * scaleY);
  }

  new ResizeObserver(layout).observe(element('screen'));

  function present(address, width, height, first, last) {
    const rows = last - first + 1;
    const pixels = new Uint8ClampedArray(Module.HEAPU8.buffer, address + first * width * 4, rows * width * 4);
    if (picture.width !== width || picture.height !== height) {
      picture.width = width;
      picture.height = height;
      pictureContext.putImageData(new ImageData(pixels.slice(), width, rows), 0, first);
      layout();
      return;
    }
    pictureContext.putImageData(new ImageData(pixels.slice(), width, rows), 0, first);
    enlarge(first, rows);
  }

  function toggleFullWindow() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (element('game').requestFullscreen) {
      element('game').requestFullscreen().catch(() => {});
    }
    focusScreen();
  }
  element('fullscreen').addEventListener('click', toggleFullWindow);

  // --- The speaker --------------------------------------------------------------------

  // How far ahead of the sound card a run of tones starts, so its first change is never late.
  const kLatency = 0.03;
  // Every start and stop of a tone ramps over this long, so nothing clicks.
  const kFade = 0.001;
  // The sound card is let go after this long in silence: an idle page costs nothing.
  const kIdleSeconds = 2;

  const speaker = {
    context: null,
    volume: Number(setting('volume') ?? 25) / 100,
    muted: setting('muted') === '1',
    tones: 0,
    offset: 0,      // seconds between the machine's clock and the sound card's
    lastAt: 0,      // the sound card's time of the latest change
    hertz: 0,
    idleTimer: 0,

    // Browsers let a page sound only after the player pressed or clicked something.
    start() {
      if (this.context || !window.AudioContext) return;
      this.context = new AudioContext({ latencyHint: 'interactive' });
      this.oscillator = new OscillatorNode(this.context, { type: 'square', frequency: 440 });
      this.gate = new GainNode(this.context, { gain: 0 });
      this.master = new GainNode(this.context, { gain: this.level() });
      this.oscillator.connect(this.gate).connect(this.master).connect(this.context.destination);
      this.oscillator.start();
      this.letGoLater(0);
    },
    level() {
      return this.muted ? 0 : this.volume;
    },
    change(hertz, atMillis) {
      if (!this.context) return;
      const card = this.context;
      if (card.state === 'suspended') card.resume();
      const now = card.currentTime;
      let at = atMillis / 1000 + this.offset;
      // A run of tones after a pause starts just ahead of the sound card; one that has
      // fallen behind it moves on as a whole, so the spacing of its changes stays.
      if ((this.hertz === 0 && this.lastAt < now) || at < now) {
        this.offset += now + kLatency - at;
        at = now + kLatency;
      }
      at = Math.max(at, this.lastAt);
      const gain = this.gate.gain;
      if (hertz > 0) {
        this.oscillator.frequency.setValueAtTime(hertz, at);
        gain.setValueAtTime(this.hertz > 0 ? 1 : 0, at);
        gain.linearRampToValueAtTime(1, at + kFade);
        ++this.tones;
      } else {
        gain.setValueAtTime(this.hertz > 0 ? 1 : 0, at);
        gain.linearRampToValueAtTime(0, at + kFade);
      }
      this.lastAt = at;
      this.hertz = hertz;
      this.letGoLater(hertz > 0 ? -1 : at - now);
    },
    // Suspends the sound card once it has been silent a while (seconds from now: the last tone's end).
    letGoLater(silentIn) {
      clearTimeout(this.idleTimer);
      if (silentIn < 0) return;
      this.idleTimer = setTimeout(() => {
        if (this.hertz === 0) this.context.suspend();
      }, (silentIn + kIdleSeconds) * 1000);
    },
    // Set at once, not scheduled: while the sound card is let go it renders nothing, and a
    // scheduled level would not be the level until it woke.
    setLevel() {
      if (this.master) this.master.gain.value = this.level();
    },
  };

  function setMuted(muted) {
    speaker.muted = muted;
    keepSetting('muted', muted ? '1' : '0');
    element('mute').setAttribute('aria-pressed', String(muted));
    speaker.setLevel();
  }
  element('mute').addEventListener('click', () => {
    speaker.start();
    setMuted(!speaker.muted);
  });
  element('mute').setAttribute('aria-pressed', String(speaker.muted));
  element('volume').value = String(Math.round(speaker.volume * 100));
  element('volume').addEventListener('input', () => {
    speaker.start();
    speaker.volume = Number(element('volume').value) / 100;
    keepSetting('volume', element('volume').value);
    speaker.setLevel();
  });
  element('volume').addEventListener('change', focusScreen);

  // --- The player's files -------------------------------------------------------------

  // Puts the player's directory into IndexedDB; resolves when it is there.
  function storeFiles() {
    return new Promise(resolve => {
      FS.syncfs(false, error => {
        if (error) filesStatus.textContent = 'Your files could not be kept in this browser: ' + error;
        resolve();
      });
    });
  }

  function playerFiles(dir = kPlayerDir, prefix = '') {
    const files = [];
    for (const name of FS.readdir(dir)) {
      if (name === '.' || name === '..' || name.startsWith('.~')) continue;
      const path = dir + '/' + name;
      if (FS.isDir(FS.stat(path).mode)) {
        files.push(...playerFiles(path, prefix + name + '/'));
      } else {
        files.push({ name: prefix + name, bytes: FS.readFile(path) });
      }
    }
    return files;
  }

  element('download').addEventListener('click', () => {
    const files = playerFiles();
    if (files.length === 0) {
      filesStatus.textContent = 'You have no files yet.';
      return;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([Zip.write(files)], { type: 'application/zip' }));
    link.download = 'trollwick-files.zip';
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    filesStatus.textContent = `Downloaded ${files.length} file${files.length === 1 ? '' : 's'}.`;
    focusScreen();
  });

  element('upload').addEventListener('click', () => element('upload-files').click());
  element('upload-files').addEventListener('change', async () => {
    const chosen = [...element('upload-files').files];
    element('upload-files').value = '';
    const added = [], refused = [];
    for (const file of chosen) {
      const bytes = new Uint8Array(await file.arrayBuffer());
      const entries = /\.zip$/i.test(file.name) ? await Zip.read(bytes) : [{ name: file.name, bytes }];
      if (!entries) {
        refused.push(`${file.name} (not an archive this page can open)`);
        continue;
      }
      for (const entry of entries) {
        const why = addPlayerFile(entry.name, entry.bytes);
        if (why) refused.push(`${entry.name} (${why})`);
        else added.push(entry.name);
      }
    }
    if (added.length) await storeFiles();
    filesStatus.textContent = [added.length ? 'Added ' + added.join(', ') + '.' : '',
      refused.length ? 'Not added: ' + refused.join(', ') + '.' : ''].join(' ').trim();
    focusScreen();
  });

  // Writes a file into the player's directory, replacing one whose name differs only in
  // case (names match without regard to case, as on DOS); the reason when it cannot.
  function addPlayerFile(path, bytes) {
    const parts = path.split('/').filter(part => part !== '');
    const bad = part => part === '.' || part === '..' || part.startsWith('.') || /[\\\0:]/.test(part) || part.length > 64;
    if (parts.length === 0 || parts.length > 4 || parts.some(bad)) return 'not a name the game can use';
    let dir = kPlayerDir;
    for (const part of parts.slice(0, -1)) {
      const existing = FS.readdir(dir).find(name => name.toLowerCase() === part.toLowerCase());
      dir += '/' + (existing ?? part);
      if (!existing) FS.mkdir(dir);
      else if (!FS.isDir(FS.stat(dir).mode)) return 'a file of that name is in the way';
    }
    const name = parts[parts.length - 1];
    for (const other of FS.readdir(dir))
      if (other.toLowerCase() === name.toLowerCase() && FS.isDir(FS.stat(dir + '/' + other).mode)) return 'a folder has that name';
    const temporary = `${dir}/.~${name}.new`;
    FS.writeFile(temporary, bytes);
    for (const other of FS.readdir(dir))
      if (other !== name && other.toLowerCase() === name.toLowerCase()) FS.unlink(dir + '/' + other);
    FS.rename(temporary, `${dir}/${name}`);
    return '';
  }

  // --- For people and scripts alike ---------------------------------------------------

  const trollwick = {
    ready: false,
    readyAt: 0,     // performance.now() when the title was up
    ended: null,    // the game's exit status once it has ended
    replay: null,   // { status, snaps } once a replayed key script has run out
    wakeUps: 0,     // how often the game has come back from giving the browser its turn
    text: '',
    screenText() {
      return this.text;
    },
    speaker,
    files: () => playerFiles().map(file => ({ name: file.name, bytes: Array.from(file.bytes) })),
  };
  window.trollwick = trollwick;

  // --- The game's side ----------------------------------------------------------------

  const pageForGame = {
    sleep(timeoutMillis, wakeOnInput) {
      return new Promise(resolve => {
        let timer = 0;
        const wake = () => {
          clearTimeout(timer);
          waker = null;
          ++trollwick.wakeUps;
          resolve();
        };
        if (timeoutMillis >= 0) timer = setTimeout(wake, timeoutMillis);
        if (wakeOnInput) {
          if (inputs.length) return wake();
          waker = wake;
        }
      });
    },
    nextInput: () => inputs.shift() ?? null,
    present,
    showScreenText(text) {
      trollwick.text = text;
      element('screen-text').textContent = text;
    },
    hasSound: () => Boolean(window.AudioContext),
    speakerChanged: (hertz, atMillis) => speaker.change(hertz, atMillis),
    storeFiles,
    gameReady() {
      statusLine.textContent = '';
      trollwick.readyAt = performance.now();
      trollwick.ready = true;
      focusScreen();
    },
    gameEnded(status, lastScreen) {
      trollwick.ended = status;
      statusLine.textContent = status === 0 ? 'TROLLWICK has ended. Reload the page to play again.'
        : 'TROLLWICK stopped: ' + lastScreen.trim().split('\n').pop();
    },
    replayFinished(status, snaps) {
      trollwick.replay = { status, snaps };
      statusLine.textContent = 'The key script has run out.';
    },
  };

  const replay = params.get('replay');
  const replayScript = replay ? fetch(replay).then(response => {
    if (!response.ok) throw new Error(`cannot fetch the key script ${replay}`);
    return response.text();
  }) : null;

  // One tab of a browser plays on the player's files at a time: each tab has its own copy
  // of them while it plays, and a second would store its copy over the first one's saves.
  const onlyTab = replay || !navigator.locks ? Promise.resolve(true) : new Promise(resolve => {
    navigator.locks.request('trollwick-player-files', { ifAvailable: true }, lock => {
      resolve(lock !== null);
      return lock ? new Promise(() => {}) : undefined;  // held until the tab goes
    });
  });

  window.Module = {
    page: pageForGame,
    // The browser's storage opens while the game itself loads (its files can be written
    // only once the game's memory is there).
    preInit: [() => IDBFS.getDB(kPlayerDir, () => {})],
    preRun: [() => {
      addRunDependency('one tab');
      onlyTab.then(alone => {
        if (alone) removeRunDependency('one tab');
        else statusLine.textContent = 'TROLLWICK is open in another tab of this browser. Close that one and reload this page.';
      });
      FS.mkdir(kPlayerDir);
      FS.mount(IDBFS, {}, kPlayerDir);
      addRunDependency('player files');
      FS.syncfs(true, error => {
        if (error) filesStatus.textContent = 'This browser keeps no files for the page: ' + error;
        removeRunDependency('player files');
      });
      if (replayScript) {
        addRunDependency('key script');
        replayScript.then(text => {
          FS.writeFile(kReplayFile, text);
          removeRunDependency('key script');
        }, error => {
          statusLine.textContent = error.message;
        });
      }
    }],
    onRuntimeInitialized() {
      const args = replay ? ['--keys', kReplayFile, '--seed', params.get('seed') ?? '1'] : [];
      // The game runs until it ends, waiting in pageForGame.sleep between the browser's turns.
      setTimeout(() => Module.callMain(args), 0);
    },
    print: text => console.log(text),
    printErr: text => console.warn(text),
    onAbort: what => {
      statusLine.textContent = 'TROLLWICK stopped: ' + what;
    },
  };

  // --- Archives: ZIP files, as every desktop opens them ---------------------------------

  const Zip = (() => {
    const crcTable = new Uint32Array(256).map((_, n) => {
      let c = n;
      for (let k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
      return c >>> 0;
    });
    const crc32 = bytes => {
      let c = 0xFFFFFFFF;
      for (const byte of bytes) c = crcTable[(c ^ byte) & 0xFF] ^ (c >>> 8);
      return (c ^ 0xFFFFFFFF) >>> 0;
    };

    // The files stored as they are (the player's files are small).
    function write(files) {
      const encoder = new TextEncoder();
      const local = [], central = [];
      let offset = 0;
      for (const file of files) {
        const name = encoder.encode(file.name), crc = crc32(file.bytes), size = file.bytes.length;
        const header = new DataView(new ArrayBuffer(30));
        header.setUint32(0, 0x04034B50, true);
        header.setUint16(4, 20, true);
        header.setUint16(6, 0x0800, true);  // names in UTF-8
        header.setUint32(14, crc, true);
        header.setUint32(18, size, true);
        header.setUint32(22, size, true);
        header.setUint16(26, name.length, true);
        local.push(new Uint8Array(header.buffer), name, file.bytes);
        const entry = new DataView(new ArrayBuffer(46));
        entry.setUint32(0, 0x02014B50, true);
        entry.setUint16(4, 20, true);
        entry.setUint16(6, 20, true);
        entry.setUint16(8, 0x0800, true);
        entry.setUint32(16, crc, true);
        entry.setUint32(20, size, true);
        entry.setUint32(24, size, true);
        entry.setUint16(28, name.length, true);
        entry.setUint32(42, offset, true);
        central.push(new Uint8Array(entry.buffer), name);
        offset += 30 + name.length + size;
      }
      const centralSize = central.reduce((sum, part) => sum + part.length, 0);
      const end = new DataView(new ArrayBuffer(22));
      end.setUint32(0, 0x06054B50, true);
      end.setUint16(8, files.length, true);
      end.setUint16(10, files.length, true);
      end.setUint32(12, centralSize, true);
      end.setUint32(16, offset, true);
      return new Blob([...local, ...central, new Uint8Array(end.buffer)]);
    }

    // The files of an archive, stored or deflated; null when it is none this page reads.
    async function read(bytes) {
      const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
      let end = bytes.length - 22;
      while (end >= 0 && view.getUint32(end, true) !== 0x06054B50) --end;
      if (end < 0) return null;
      const count = view.getUint16(end + 10, true);
      let at = view.getUint32(end + 16, true);
      const decoder = new TextDecoder();
      const files = [];
      for (let i = 0; i < count; ++i) {
        if (at + 46 > bytes.length || view.getUint32(at, true) !== 0x02014B50) return null;
        const method = view.getUint16(at + 10, true), packed = view.getUint32(at + 20, true);
        const nameLength = view.getUint16(at + 28, true), extra = view.getUint16(at + 30, true);
        const comment = view.getUint16(at + 32, true), localAt = view.getUint32(at + 42, true);
        const name = decoder.decode(bytes.subarray(at + 46, at + 46 + nameLength));
        at += 46 + nameLength + extra + comment;
        if (name.endsWith('/')) continue;
        if (localAt + 30 > bytes.length) return null;
        const start = localAt + 30 + view.getUint16(localAt + 26, true) + view.getUint16(localAt + 28, true);
        const data = bytes.subarray(start, start + packed);
        if (method === 0) {
          files.push({ name, bytes: data.slice() });
        } else if (method === 8 && window.DecompressionStream) {
          const stream = new Blob([data]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
          files.push({ name, bytes: new Uint8Array(await new Response(stream).arrayBuffer()) });
        } else {
          return null;
        }
      }
      return files;
    }

    return { write, read };
  })();
})();
