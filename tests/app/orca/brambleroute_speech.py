# A speech server for Orca that says nothing and writes every utterance, one a
# line, to the file named by BRAMBLEROUTE_SPEECH_LOG. The Orca test reads that
# file to hear what a blind player would hear.

import os

from orca import speechserver


def _write(text):
    path = os.environ.get("BRAMBLEROUTE_SPEECH_LOG")
    if not path or not text:
        return
    with open(path, "a", encoding="utf-8") as log:
        log.write(" ".join(str(text).split()) + "\n")


class SpeechServer(speechserver.SpeechServer):
    _active = None

    @staticmethod
    def getFactoryName():
        return "Brambleroute speech log"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._active is None:
            SpeechServer._active = SpeechServer()
        return SpeechServer._active

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._active = None

    def getInfo(self):
        return [self.getFactoryName(), "log"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        _write(text)

    def speakCharacter(self, character, acss=None):
        _write(character)

    def sayAll(self, utteranceIterator, progressCallback):
        for context, _ in utteranceIterator:
            _write(context.utterance)
            progressCallback(context, speechserver.SayAllContext.COMPLETED)
